#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "desktop/system/SqlitePreferences.h"
#include "engine/core/Files.h"
#include "support/TestEngine.h"

namespace fm {
namespace {

constexpr int kKeys = 6;

void Fill(Preferences& prefs, char letter) {
  for (int key = 0; key < kKeys; ++key) prefs.SetString(std::to_string(key), std::string(30000, letter));
}

// The letter that Fill wrote, or '?' for anything else.
char LetterOf(const Preferences& prefs) {
  const char letter = prefs.GetString("0").c_str()[0];
  for (int key = 0; key < kKeys; ++key) {
    if (prefs.GetString(std::to_string(key)) != std::string(30000, letter)) return '?';
  }
  return letter;
}

char LetterIn(const std::string& folder) {
  return LetterOf(SqlitePreferences(folder));
}

void Store(const std::string& folder, char letter) {
  SqlitePreferences prefs(folder);
  Fill(prefs, letter);
  ASSERT_TRUE(prefs.Flush());
}

// No file can be written beyond `bytes`; the attempt raises SIGXFSZ.
void LimitFiles(rlim_t bytes) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = std::min(bytes, limit.rlim_max);
  setrlimit(RLIMIT_FSIZE, &limit);
}

TEST(SqlitePreferences, KeepsWhatWasFlushedAndNothingElse) {
  TempFolder parent;
  const std::string folder = parent.Path() + "/new/folder";
  const std::string awkward("it's\0\xff", 6);
  {
    SqlitePreferences prefs(folder);
    prefs.SetString("wiped", "1");
    prefs.Flush();
    prefs.DeleteAll();
    prefs.SetString(awkward, awkward);
    prefs.SetString("empty", "");
    prefs.SetInt("deleted", 2);
    prefs.Flush();
    prefs.DeleteKey("deleted");
    prefs.Flush();
    prefs.SetString("empty", "not flushed");
    EXPECT_THROW(SqlitePreferences{folder}, FatalError);
  }
  const SqlitePreferences prefs(folder);
  EXPECT_EQ(prefs.Get(awkward), awkward);
  EXPECT_EQ(prefs.Get("empty"), "");
  EXPECT_FALSE(prefs.HasKey("wiped"));
  EXPECT_FALSE(prefs.HasKey("deleted"));
}

TEST(SqlitePreferences, SetsEveryDamagedDatabaseAsideUnchanged) {
  TempFolder folder;
  const std::string file = folder.Path() + "/prefs.db";
  Store(folder.Path(), 'a');
  const std::string whole = *Files::Read(file, kReadBackBytes);
  const std::string damaged[] = {"not a database at all", whole.substr(0, whole.size() / 2),
                                 std::string(whole).replace(4096, 4096, 4096, 'x'), "", "x"};
  for (const std::string& content : damaged) {
    Files::Write(file, content);
    EXPECT_NE(SqlitePreferences(folder.Path()).SetAsideFile(), "");
    Store(folder.Path(), 'b');
    EXPECT_EQ(LetterIn(folder.Path()), 'b');
  }
  for (int i = 0; i < 5; ++i)
    EXPECT_TRUE(Files::Read(file + ".damaged-" + std::to_string(i + 1), kReadBackBytes) == damaged[i]);
}

TEST(SqlitePreferences, ADatabaseThatCannotBeWrittenIsRebuiltWithWhatItHeld) {
  const struct {
    const char *layout, *sql, *key;
  } cases[] = {
      {"an extra column",
       "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL, note TEXT NOT NULL);"
       "INSERT INTO prefs VALUES('playerData', 'park', '')",
       "playerData"},
      {"a view",
       "CREATE TABLE saved(k, v); INSERT INTO saved VALUES('playerData', 'park');"
       "CREATE VIEW prefs(key, value) AS SELECT k, v FROM saved",
       "playerData"},
      {"an integer key", "CREATE TABLE prefs(key INTEGER PRIMARY KEY, value TEXT); INSERT INTO prefs VALUES(7, 'park')",
       "7"},
      {"a trigger that refuses the player's record",
       "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL); INSERT INTO prefs VALUES('playerData', 'park');"
       "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'playerData' BEGIN SELECT RAISE(ABORT, 'no'); END",
       "playerData"},
      {"a header that allows reading only",
       "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL); INSERT INTO prefs VALUES('playerData', 'park')",
       "playerData"},
  };
  for (const auto& [layout, sql, key] : cases) {
    TempFolder folder;
    const std::string file = folder.Path() + "/prefs.db";
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    ASSERT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << layout;
    sqlite3_close(database);
    std::string original = *Files::Read(file, kReadBackBytes);
    if (std::string_view(layout).starts_with("a header")) Files::Write(file, original.replace(18, 1, 1, '\3'));
    {
      SqlitePreferences prefs(folder.Path());
      EXPECT_EQ(prefs.SetAsideFile(), file + ".damaged-1") << layout;
      EXPECT_TRUE(prefs.RecordsCarriedOver());
      prefs.NoticeShown();
      prefs.SetString("later", "progress");
      EXPECT_TRUE(prefs.Flush()) << layout;
    }
    const SqlitePreferences prefs(folder.Path());
    EXPECT_EQ(prefs.SetAsideFile(), "");
    EXPECT_EQ(prefs.Get(key), "park") << layout;
    EXPECT_EQ(prefs.Get("later"), "progress") << layout;
    EXPECT_TRUE(Files::Read(file + ".damaged-1", kReadBackBytes) == original) << layout;
  }
}

TEST(SqlitePreferences, ReportsAFullDiskAndCatchesUpLater) {
  for (const bool diskRecovers : {false, true}) {
    TempFolder folder;
    Store(folder.Path(), 'a');
    {
      SqlitePreferences prefs(folder.Path());
      Fill(prefs, 'b');
      signal(SIGXFSZ, SIG_IGN);
      LimitFiles(50000);
      const bool flushed = prefs.Flush() || prefs.Flush();
      LimitFiles(RLIM_INFINITY);
      EXPECT_FALSE(flushed);
      EXPECT_TRUE(!diskRecovers || prefs.Flush());
    }
    EXPECT_EQ(LetterIn(folder.Path()), diskRecovers ? 'b' : 'a');
  }
}

// The child is killed at the write that crosses the limit: within the journal for the low limits, and with the
// database itself half rewritten for the higher ones.
TEST(SqlitePreferences, TheDraftsOfAGameKilledWhileItWroteAFileGoAtTheNextStart) {
  const pid_t killed = fork();
  if (killed == 0) _exit(0);
  waitpid(killed, nullptr, 0);
  TempFolder folder;
  const std::string draft = Files::DraftOf(folder.Path() + "/sandbox/store.json", killed, 0);
  ASSERT_TRUE(Files::Write(draft, "{"));
  Store(folder.Path(), 'a');
  EXPECT_FALSE(std::filesystem::exists(draft));
}

TEST(SqlitePreferences, SurvivesBeingKilledInMidFlush) {
  int tornDatabases = 0;
  for (rlim_t limit = 1000; limit < 500000; limit += 33000) {
    TempFolder folder;
    Store(folder.Path(), 'a');
    const std::string before = *Files::Read(folder.Path() + "/prefs.db", kReadBackBytes);
    const pid_t child = fork();
    if (child == 0) {
      signal(SIGXFSZ, [](int) { raise(SIGKILL); });
      SqlitePreferences prefs(folder.Path());
      Fill(prefs, 'b');
      prefs.SetString("growth", std::string(200000, 'b'));
      LimitFiles(limit);
      _exit(prefs.Flush() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    tornDatabases += WIFSIGNALED(status) && Files::Read(folder.Path() + "/prefs.db", kReadBackBytes) != before;
    EXPECT_EQ(LetterIn(folder.Path()), WIFSIGNALED(status) ? 'a' : 'b') << limit;
  }
  EXPECT_GT(tornDatabases, 0);
}

// Since an empty file is a damaged one, the very first flush must never leave one behind.
TEST(SqlitePreferences, AKilledFirstFlushLeavesNoFile) {
  TempFolder folder;
  const pid_t child = fork();
  if (child == 0) {
    signal(SIGXFSZ, [](int) { raise(SIGKILL); });
    SqlitePreferences prefs(folder.Path());
    prefs.SetString("a", std::string(5000, 'a'));
    LimitFiles(1000);
    _exit(prefs.Flush() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_FALSE(Files::Exists(folder.Path() + "/prefs.db"));
  EXPECT_EQ(SqlitePreferences(folder.Path()).SetAsideFile(), "");
}

// A park in a file whose header allows reading only, which a start has to rebuild. Answers the file's bytes.
std::string StoreUnwritable(const std::string& folder) {
  Store(folder, 'a');
  std::string bytes = *Files::Read(folder + "/prefs.db", kReadBackBytes);
  Files::Write(folder + "/prefs.db", bytes.replace(18, 1, 1, '\3'));
  return bytes;
}

// Runs `work` in a child that is killed at its first write beyond `limit` bytes. Answers whether it was killed.
template <class Work>
bool KilledAtLimit(rlim_t limit, Work work) {
  const pid_t child = fork();
  if (child == 0) {
    signal(SIGXFSZ, [](int) { raise(SIGKILL); });
    LimitFiles(limit);
    work();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

SqlitePreferences::RebuildStep endAfter;

TEST(SqlitePreferences, ARebuildEndedAtAnyStepLeavesTheParkToTheNextStart) {
  using Step = SqlitePreferences::RebuildStep;
  const struct {
    const char* when;
    rlim_t limit;
    std::optional<Step> step;
  } cases[] = {
      {"early in writing the new file", 20000, {}},
      {"late in writing the new file", 150000, {}},
      {"once the new file is durable", RLIM_INFINITY, Step::kCopyWritten},
      {"once the old one is set aside", RLIM_INFINITY, Step::kOldSetAside},
      // Before the notice could show: the new file asks for it until it has.
      {"once the new one is in place", RLIM_INFINITY, Step::kCopyInPlace},
  };
  for (const auto& [when, limit, step] : cases) {
    TempFolder folder;
    const std::string file = folder.Path() + "/prefs.db";
    const std::string original = StoreUnwritable(folder.Path());
    const bool killed = KilledAtLimit(limit, [&] {
      if (step) endAfter = *step;
      const SqlitePreferences::StepHook hook = [](Step reached) {
        if (reached == endAfter) raise(SIGKILL);
      };
      SqlitePreferences prefs(folder.Path(), step ? hook : nullptr);
    });
    ASSERT_TRUE(killed) << when;
    {
      SqlitePreferences prefs(folder.Path());
      EXPECT_EQ(prefs.SetAsideFile(), file + ".damaged-1") << when;
      EXPECT_TRUE(prefs.RecordsCarriedOver()) << when;
      EXPECT_EQ(LetterOf(prefs), 'a') << when;
      prefs.NoticeShown();
      prefs.SetString("later", "progress");
      EXPECT_TRUE(prefs.Flush()) << when;
    }
    const SqlitePreferences prefs(folder.Path());
    EXPECT_EQ(prefs.SetAsideFile(), "") << when;
    EXPECT_EQ(prefs.GetString("later"), "progress") << when;
    EXPECT_TRUE(Files::Read(file + ".damaged-1", kReadBackBytes) == original) << when;
    EXPECT_FALSE(Files::Exists(file + ".damaged-2")) << when;
  }
}

TEST(SqlitePreferences, AFullDiskInARebuildKeepsTheParkInUse) {
  TempFolder folder;
  const std::string file = folder.Path() + "/prefs.db";
  const std::string original = StoreUnwritable(folder.Path());
  signal(SIGXFSZ, SIG_IGN);
  LimitFiles(50000);
  auto prefs = std::make_unique<SqlitePreferences>(folder.Path());
  LimitFiles(RLIM_INFINITY);
  EXPECT_EQ(prefs->SetAsideFile(), "");
  EXPECT_EQ(LetterOf(*prefs), 'a');
  prefs.reset();
  EXPECT_TRUE(Files::Read(file, kReadBackBytes) == original);
  EXPECT_EQ(SqlitePreferences(folder.Path()).SetAsideFile(), file + ".damaged-1");
  EXPECT_EQ(LetterIn(folder.Path()), 'a');
}

// A journal that a game killed in mid-flush left beside a park of other records, made by SQL or by a flush.
std::string JournalOfAnotherSave(const char* sql) {
  TempFolder other;
  const std::string file = other.Path() + "/prefs.db";
  if (sql) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
  } else {
    Store(other.Path(), 'b');
  }
  EXPECT_TRUE(KilledAtLimit(300000, [&] {
    SqlitePreferences prefs(other.Path());
    Fill(prefs, 'c');
    prefs.SetString("growth", std::string(200000, 'c'));
    prefs.Flush();
  }));
  return Files::Read(file + "-journal", kReadBackBytes).value_or("");
}

TEST(SqlitePreferences, AJournalOfAnotherSaveIsNeverPlayedBack) {
  const std::string journal = JournalOfAnotherSave(nullptr);
  for (const bool besidePark : {false, true}) {
    TempFolder folder;
    const std::string file = folder.Path() + "/prefs.db";
    if (besidePark) Store(folder.Path(), 'a');
    Files::Write(file + "-journal", journal);
    {
      SqlitePreferences prefs(folder.Path());
      EXPECT_EQ(prefs.SetAsideFile(), file + ".damaged-1-journal") << besidePark;
      EXPECT_TRUE(prefs.OnlyStrayFilesSetAside());
      EXPECT_EQ(prefs.HasKey("0"), besidePark);
      prefs.SetString("later", "progress");
      EXPECT_TRUE(prefs.Flush());
    }
    EXPECT_TRUE(Files::Read(file + ".damaged-1-journal", kReadBackBytes) == journal);
    const SqlitePreferences prefs(folder.Path());
    EXPECT_EQ(prefs.SetAsideFile(), "");
    EXPECT_EQ(prefs.GetString("later"), "progress");
    if (besidePark) {
      EXPECT_EQ(LetterOf(prefs), 'a');
    }
  }
}

// A file made before files had numbers, or by hand, gives its journal none to be judged by. When playing that back
// leaves a file that fails its check, what was there before is kept.
TEST(SqlitePreferences, KeepsWhatWasThereWhenAJournalLeavesADamagedFile) {
  const std::string journal = JournalOfAnotherSave(
      "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL); CREATE TABLE notes(text);"
      "INSERT INTO notes VALUES(zeroblob(100000)); INSERT INTO prefs VALUES('0', zeroblob(30000))");
  TempFolder folder;
  const std::string file = folder.Path() + "/prefs.db";
  Store(folder.Path(), 'a');
  const std::string park = *Files::Read(file, kReadBackBytes);
  Files::Write(file + "-journal", journal);
  {
    const SqlitePreferences prefs(folder.Path());
    EXPECT_EQ(prefs.SetAsideFile(), file + ".damaged-1");
    EXPECT_FALSE(prefs.RecordsCarriedOver() || prefs.OnlyStrayFilesSetAside());
    EXPECT_FALSE(prefs.HasKey("0"));
  }
  EXPECT_TRUE(Files::Read(file + ".damaged-1", kReadBackBytes) == park);
  EXPECT_TRUE(Files::Read(file + ".damaged-1-journal", kReadBackBytes) == journal);
}

// A journal far larger than its database is none of ours, and copying it aside could fill the disk.
TEST(SqlitePreferences, AHugeJournalIsSetAsideUnread) {
  TempFolder folder;
  const std::string file = folder.Path() + "/prefs.db";
  Store(folder.Path(), 'a');
  Files::Write(file + "-journal", "x");
  ASSERT_EQ(truncate((file + "-journal").c_str(), std::int64_t{1} << 30), 0);
  {
    const SqlitePreferences prefs(folder.Path());
    EXPECT_EQ(prefs.SetAsideFile(), file + ".damaged-1-journal");
    EXPECT_EQ(LetterOf(prefs), 'a');
  }
  EXPECT_FALSE(Files::Exists(file + ".unrecovered-journal"));
}

// Reading a pipe would wait for a writer that never comes.
TEST(SqlitePreferences, APipeInThePlaceOfTheDatabaseOrItsJournalIsSetAsideUnread) {
  for (const char* pipe : {"prefs.db", "prefs.db-journal"}) {
    TempFolder folder;
    const std::string file = folder.Path() + "/prefs.db";
    Store(folder.Path(), 'a');
    if (pipe == std::string_view("prefs.db")) std::remove(file.c_str());
    ASSERT_EQ(mkfifo((folder.Path() + "/" + pipe).c_str(), 0600), 0);
    {
      const SqlitePreferences prefs(folder.Path());
      EXPECT_EQ(prefs.SetAsideFile(), file + ".damaged-1" + std::string(pipe).substr(8)) << pipe;
      EXPECT_EQ(prefs.HasKey("0"), pipe != std::string_view("prefs.db")) << pipe;
    }
    Store(folder.Path(), 'b');
    EXPECT_EQ(LetterIn(folder.Path()), 'b') << pipe;
  }
}

bool IsLink(const std::string& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

TEST(SqlitePreferences, SetAsideNumbersNeitherWrapNorReplaceAFile) {
  TempFolder folder;
  const std::string file = folder.Path() + "/prefs.db";
  const std::string taken = file + ".damaged-2147483647";
  // Beyond any number of ours: left alone, and no guide to the next.
  const std::string foreign = file + ".damaged-99999999999999999999";
  Files::Write(taken, "taken");
  Files::Write(foreign, "foreign");
  for (const char* damaged : {"first", "second"}) {
    Files::Write(file, damaged);
    SqlitePreferences prefs(folder.Path());
  }
  EXPECT_TRUE(Files::Read(taken, kReadBackBytes) == "taken");
  EXPECT_TRUE(Files::Read(foreign, kReadBackBytes) == "foreign");
  EXPECT_TRUE(Files::Read(file + ".damaged-2147483648", kReadBackBytes) == "first");
  EXPECT_TRUE(Files::Read(file + ".damaged-2147483649", kReadBackBytes) == "second");
}

// A copy kept before a journal was played back may be another save's, left by a start that was ended before its check.
TEST(SqlitePreferences, ADamagedFileIsKeptBesideTheCopyOfItsPast) {
  TempFolder folder;
  const std::string file = folder.Path() + "/prefs.db";
  Files::Write(file + ".unrecovered", "not this save");
  Files::Write(file, "damaged");
  {
    const SqlitePreferences prefs(folder.Path());
    EXPECT_EQ(prefs.SetAsideFile(), file + ".damaged-1");
    EXPECT_FALSE(prefs.RecordsCarriedOver());
  }
  EXPECT_TRUE(Files::Read(file + ".damaged-1", kReadBackBytes) == "not this save");
  EXPECT_TRUE(Files::Read(file + ".damaged-2", kReadBackBytes) == "damaged");
  EXPECT_FALSE(Files::Exists(file));
}

// Whatever stands in the place of the save, a journal or the rebuilt copy, the game starts: a link is judged as what
// it is, never followed, and what it leads to is never written.
TEST(SqlitePreferences, ALinkInThePlaceOfTheSaveOrAFileBesideItIsSetAside) {
  TempFolder elsewhere;
  Store(elsewhere.Path(), 'b');
  const std::string otherSave = elsewhere.Path() + "/prefs.db";
  const std::string junk = elsewhere.Path() + "/junk";
  Files::Write(junk, std::string(600, 'j'));
  const struct {
    const char* name;
    std::string target;
    // Whether the park in the folder is still there.
    bool parkStays;
  } cases[] = {
      {"prefs.db-journal", junk, true},
      {"prefs.db-journal", "/dev/zero", true},
      {"prefs.db-wal", elsewhere.Path() + "/nowhere", true},
      {"prefs.db", otherSave, false},
      {"prefs.db", "/dev/zero", false},
      {"prefs.db.rebuilt", otherSave, false},
      {"prefs.db.rebuilt", "/dev/zero", true},
  };
  const std::string before = *Files::Read(otherSave, kReadBackBytes);
  for (const auto& [name, target, parkStays] : cases) {
    SCOPED_TRACE(std::string(name) + " -> " + target);
    TempFolder folder;
    const std::string file = folder.Path() + "/prefs.db";
    Store(folder.Path(), 'a');
    if (!parkStays) std::filesystem::remove(file);
    std::filesystem::create_symlink(target, folder.Path() + "/" + name);
    {
      SqlitePreferences prefs(folder.Path());
      EXPECT_EQ(LetterOf(prefs), parkStays ? 'a' : '?');
      const std::string aside = prefs.SetAsideFile();
      EXPECT_TRUE(IsLink(aside)) << aside;
      // Only a link in the save's own place costs the park that it would have led to.
      EXPECT_EQ(prefs.OnlyStrayFilesSetAside(), name != std::string_view("prefs.db"));
      prefs.NoticeShown();
      Fill(prefs, 'c');
      EXPECT_TRUE(prefs.Flush());
    }
    EXPECT_EQ(LetterIn(folder.Path()), 'c');
    EXPECT_FALSE(IsLink(file));
    EXPECT_EQ(SqlitePreferences(folder.Path()).SetAsideFile(), "");
    EXPECT_TRUE(Files::Read(otherSave, kReadBackBytes) == before);
  }
}

TEST(SqlitePreferences, TwoStrayJournalsLeaveTheParkAsItWas) {
  TempFolder folder;
  const std::string file = folder.Path() + "/prefs.db";
  Store(folder.Path(), 'a');
  for (const char* suffix : {"-journal", "-wal"}) std::filesystem::create_symlink("/dev/zero", file + suffix);
  const SqlitePreferences prefs(folder.Path());
  EXPECT_TRUE(prefs.OnlyStrayFilesSetAside());
  EXPECT_EQ(prefs.Report().strayFiles,
            (std::vector<std::string>{file + ".damaged-1-journal", file + ".damaged-2-wal"}));
  EXPECT_EQ(LetterOf(prefs), 'a');
}

// The start's check writes only the records that the file holds, so a record that the session adds later may be the
// first that it refuses.
TEST(SqlitePreferences, AFileThatRefusesANewRecordIsRebuiltAtThatFlush) {
  TempFolder folder;
  const std::string file = folder.Path() + "/prefs.db";
  Store(folder.Path(), 'a');
  sqlite3* database = nullptr;
  sqlite3_open(file.c_str(), &database);
  ASSERT_EQ(sqlite3_exec(database,
                         "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'audioSettingKey' "
                         "BEGIN SELECT RAISE(ABORT, 'no'); END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(database);
  const std::string original = *Files::Read(file, kReadBackBytes);
  {
    SqlitePreferences prefs(folder.Path());
    EXPECT_EQ(prefs.SetAsideFile(), "");
    int rebuilds = 0;
    prefs.WhenRebuilt([&] { ++rebuilds; });
    prefs.SetString("audioSettingKey", "{}");
    EXPECT_TRUE(prefs.Flush());
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(prefs.SetAsideFile(), file + ".damaged-1");
    EXPECT_TRUE(prefs.RecordsCarriedOver());
    prefs.SetString("later", "progress");
    EXPECT_TRUE(prefs.Flush());
  }
  EXPECT_TRUE(Files::Read(file + ".damaged-1", kReadBackBytes) == original);
  {
    // The notice was never shown, so this start gives it.
    SqlitePreferences prefs(folder.Path());
    EXPECT_EQ(prefs.SetAsideFile(), file + ".damaged-1");
    EXPECT_EQ(LetterOf(prefs), 'a');
    EXPECT_EQ(prefs.Get("audioSettingKey"), "{}");
    EXPECT_EQ(prefs.Get("later"), "progress");
    prefs.NoticeShown();
    EXPECT_TRUE(prefs.Flush());
  }
  EXPECT_EQ(SqlitePreferences(folder.Path()).SetAsideFile(), "");
}

}  // namespace
}  // namespace fm
