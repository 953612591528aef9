#include <gtest/gtest.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "desktop/system/SqlScript.h"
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

// Only the folder's own drafts are the save's to remove: those below it are the business of whoever writes there.
TEST(SqlitePreferences, TheDraftsOfAGameKilledWhileItWroteAFileGoAtTheNextStart) {
  const pid_t killed = fork();
  if (killed == 0) _exit(0);
  waitpid(killed, nullptr, 0);
  TempFolder folder;
  const std::string drafts[] = {Files::DraftOf(folder.Path() + "/device-id", killed, 0),
                                Files::DraftOf(folder.Path() + "/prefs.db", killed, 1)};
  const std::string below = Files::DraftOf(folder.Path() + "/photos/holiday.jpg", killed, 0);
  for (const std::string& draft : drafts) ASSERT_TRUE(Files::Write(draft, "{"));
  ASSERT_TRUE(Files::Write(below, "{"));
  Store(folder.Path(), 'a');
  for (const std::string& draft : drafts) EXPECT_FALSE(std::filesystem::exists(draft)) << draft;
  EXPECT_TRUE(std::filesystem::exists(below));
}

// The child is killed at the write that crosses the limit: within the journal for the low limits, and with the
// database itself half rewritten for the higher ones.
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
//
// A copy that a start ended before its check left beside the save may be of an older park, and is set aside before
// this save's own bytes are copied.
TEST(SqlitePreferences, KeepsWhatWasThereWhenAJournalLeavesADamagedFile) {
  const std::string journal = JournalOfAnotherSave(
      "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL); INSERT INTO prefs VALUES('notes', "
      "zeroblob(100000)); INSERT INTO prefs VALUES('0', zeroblob(30000))");
  for (const bool staleCopy : {false, true}) {
    SCOPED_TRACE(staleCopy ? "beside a stale copy" : "alone");
    TempFolder older;
    Store(older.Path(), 'b');
    TempFolder folder;
    const std::string file = folder.Path() + "/prefs.db";
    Store(folder.Path(), 'a');
    if (staleCopy) std::filesystem::copy_file(older.Path() + "/prefs.db", file + ".unrecovered");
    const std::string park = *Files::Read(file, kReadBackBytes);
    Files::Write(file + "-journal", journal);
    const std::string first = file + (staleCopy ? ".damaged-2" : ".damaged-1");
    {
      const SqlitePreferences prefs(folder.Path());
      EXPECT_EQ(prefs.Report().parkFiles,
                (std::vector<std::string>{first, file + (staleCopy ? ".damaged-3" : ".damaged-2")}));
      EXPECT_EQ(prefs.Report().strayFiles,
                staleCopy ? std::vector<std::string>{file + ".damaged-1"} : std::vector<std::string>{});
      EXPECT_EQ(prefs.Report().park, SqlitePreferences::SetAside::Park::kBegunAfresh);
      EXPECT_FALSE(prefs.HasKey("0"));
    }
    EXPECT_TRUE(Files::Read(first, kReadBackBytes) == park);
    EXPECT_TRUE(Files::Read(first + "-journal", kReadBackBytes) == journal);
    if (staleCopy) {
      EXPECT_TRUE(Files::Read(file + ".damaged-1", kReadBackBytes) ==
                  Files::Read(older.Path() + "/prefs.db", kReadBackBytes));
    }
  }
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
    EXPECT_EQ(prefs.Report().strayFiles, std::vector<std::string>{file + ".damaged-1"});
    EXPECT_EQ(prefs.Report().parkFiles, std::vector<std::string>{file + ".damaged-2"});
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

// Another program may change the file while the game runs, and a record that the session adds later may be the first
// that it refuses.
TEST(SqlitePreferences, AFileThatRefusesANewRecordIsRebuiltAtThatFlush) {
  TempFolder folder;
  const std::string file = folder.Path() + "/prefs.db";
  Store(folder.Path(), 'a');
  std::string original;
  {
    SqlitePreferences prefs(folder.Path());
    EXPECT_EQ(prefs.SetAsideFile(), "");
    ASSERT_EQ(RunSqlScript(file,
                           "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'audioSettingKey' "
                           "BEGIN SELECT RAISE(ABORT, 'no'); END"),
              std::nullopt);
    original = *Files::Read(file, kReadBackBytes);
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

// A folder above the data folder may be a link, as a home kept on another disk is; so may the folder that XDG_DATA_HOME
// names. Only the names inside it are never followed.
TEST(SqlitePreferences, ADataFolderReachedThroughALinkKeepsTheSave) {
  TempFolder disk;
  TempFolder home;
  const std::string linked = home.Path() + "/linked";
  std::filesystem::create_directory_symlink(disk.Path(), linked);
  for (const bool byDefault : {false, true}) {
    SCOPED_TRACE(byDefault ? "XDG_DATA_HOME" : "--data-dir");
    setenv("XDG_DATA_HOME", linked.c_str(), 1);
    const std::string folder = byDefault ? DataFolder::DefaultPath() : linked + "/games/park";
    Store(folder, 'a');
    {
      SqlitePreferences prefs(folder);
      EXPECT_EQ(prefs.SetAsideFile(), "");
      EXPECT_EQ(LetterOf(prefs), 'a');
      Fill(prefs, 'b');
      EXPECT_TRUE(prefs.Flush());
    }
    EXPECT_EQ(LetterIn(folder), 'b');
    // The same folder by another way is the same folder, and a second game there is refused.
    const SqlitePreferences first(folder);
    EXPECT_THROW(SqlitePreferences{disk.Path() + (byDefault ? "/fallowmere" : "/games/park")}, FatalError);
    unsetenv("XDG_DATA_HOME");
  }
}

// A tmpfs of its own at `folder`, in a mount namespace of this process's own, so that nothing outside sees it. Answers
// false where mounting is not allowed.
bool MountOwnDisk(const std::string& folder, bool readOnly) {
  static const bool ownNamespace =
      unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  if (!ownNamespace || mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=4m") != 0) return false;
  return !readOnly || mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

// What the player is told depends on it: only a full disk is theirs to mend by making room.
TEST(SqlitePreferences, ADiskThatCannotBeWrittenIsToldApartFromAFullOne) {
  TempFolder parent;
  const std::string disk = parent.Path() + "/disk";
  std::filesystem::create_directory(disk);
  if (!MountOwnDisk(disk, false)) GTEST_SKIP() << "no mount allowed here";
  Store(disk, 'a');
  {
    SqlitePreferences prefs(disk);
    Fill(prefs, 'b');
    prefs.SetString("growth", std::string(5 << 20, 'b'));
    EXPECT_FALSE(prefs.Flush());
    EXPECT_EQ(prefs.LastFault(), Preferences::Fault::kDiskFull);
  }
  ASSERT_EQ(mount(nullptr, disk.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
  {
    SqlitePreferences prefs(disk);
    EXPECT_EQ(LetterOf(prefs), 'a');
    Fill(prefs, 'c');
    EXPECT_FALSE(prefs.Flush());
    EXPECT_EQ(prefs.LastFault(), Preferences::Fault::kCannotWrite);
  }
  // A new save on a disk that cannot be written.
  ASSERT_EQ(mount(nullptr, disk.c_str(), nullptr, MS_REMOUNT, nullptr), 0);
  std::filesystem::remove(disk + "/prefs.db");
  ASSERT_EQ(mount(nullptr, disk.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
  {
    SqlitePreferences prefs(disk);
    prefs.SetString("a", "b");
    EXPECT_FALSE(prefs.Flush());
    EXPECT_EQ(prefs.LastFault(), Preferences::Fault::kCannotWrite);
  }
  umount(disk.c_str());
}

// A save removed while the game runs, or replaced by somebody else's file, takes every record that the game holds with
// the next flush, not only those changed since.
TEST(SqlitePreferences, ASaveRemovedOrReplacedWhileTheGameRunsIsWrittenAnewWhole) {
  for (const bool replaced : {false, true}) {
    SCOPED_TRACE(replaced ? "replaced" : "removed");
    TempFolder folder;
    const std::string file = folder.Path() + "/prefs.db";
    {
      SqlitePreferences prefs(folder.Path());
      Fill(prefs, 'a');
      ASSERT_TRUE(prefs.Flush());
      std::filesystem::remove(file);
      if (replaced) {
        ASSERT_EQ(RunSqlScript(file, "CREATE TABLE prefs(key, value)"), std::nullopt);
      }
      int told = 0;
      prefs.WhenRebuilt([&] { ++told; });
      prefs.SetString("later", "progress");
      EXPECT_TRUE(prefs.Flush());
      EXPECT_EQ(told, 1);
      EXPECT_TRUE(prefs.Report().rewritten);
      EXPECT_EQ(prefs.Report().strayFiles,
                replaced ? std::vector<std::string>{file + ".damaged-1"} : std::vector<std::string>{});
    }
    const SqlitePreferences prefs(folder.Path());
    EXPECT_EQ(LetterOf(prefs), 'a');
    EXPECT_EQ(prefs.GetString("later"), "progress");
    EXPECT_FALSE(prefs.Report().IsNews());
  }
}

// Somebody puts a file in the save's place just as the rebuild has set the old one aside: the rename that would put
// the new file there fails, and replaces nothing. The records wait in the new file, which the next flush, or else the
// next start, puts in place; the stranger's file is kept.
TEST(SqlitePreferences, AFileInTheSavesPlaceDuringARebuildIsKeptAndTheParkTakesThePlace) {
  using Step = SqlitePreferences::RebuildStep;
  for (const bool flushFirst : {true, false}) {
    SCOPED_TRACE(flushFirst ? "then a flush" : "then a start");
    TempFolder folder;
    const std::string file = folder.Path() + "/prefs.db";
    static std::string intruder;
    intruder = file;
    StoreUnwritable(folder.Path());
    {
      SqlitePreferences prefs(folder.Path(), [](Step reached) {
        if (reached == Step::kOldSetAside) Files::Write(intruder, "a stranger's");
      });
      EXPECT_EQ(prefs.Report().parkFiles, std::vector<std::string>{file + ".damaged-1"});
      EXPECT_TRUE(prefs.RecordsCarriedOver());
      EXPECT_EQ(LetterOf(prefs), 'a');
      prefs.SetString("later", "progress");
      if (flushFirst) {
        EXPECT_TRUE(prefs.Flush());
        EXPECT_EQ(prefs.Report().strayFiles, std::vector<std::string>{file + ".damaged-2"});
      }
    }
    const SqlitePreferences prefs(folder.Path());
    EXPECT_EQ(LetterOf(prefs), 'a');
    EXPECT_EQ(prefs.GetString("later"), flushFirst ? "progress" : "");
    EXPECT_EQ(prefs.SetAsideFile(), file + ".damaged-1");
    EXPECT_TRUE(Files::Read(file + ".damaged-2", kReadBackBytes) == "a stranger's");
    EXPECT_FALSE(Files::Exists(file + ".rebuilt"));
  }
}

// A journal of the write-ahead kind that another database left, of a file with a number or of one without.
std::string LogOfAnotherDatabase(bool numbered) {
  TempFolder other;
  const std::string file = other.Path() + "/other.db";
  const pid_t child = fork();
  if (child == 0) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_exec(database,
                 numbered ? "PRAGMA user_version = 7; PRAGMA journal_mode = WAL;" : "PRAGMA journal_mode = WAL;",
                 nullptr, nullptr, nullptr);
    sqlite3_exec(database,
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
                 "INSERT INTO prefs VALUES('0', 'another park')",
                 nullptr, nullptr, nullptr);
    // Ended without closing, the log stays.
    _exit(0);
  }
  waitpid(child, nullptr, 0);
  return Files::Read(file + "-wal", kReadBackBytes).value_or("");
}

TEST(SqlitePreferences, ALogOfTheWriteAheadKindIsNeverPlayedBackAndASaveInThatModeKeepsItsRecords) {
  for (const bool numbered : {false, true}) {
    const std::string log = LogOfAnotherDatabase(numbered);
    ASSERT_FALSE(log.empty());
    TempFolder folder;
    const std::string file = folder.Path() + "/prefs.db";
    Store(folder.Path(), 'a');
    Files::Write(file + "-wal", log);
    {
      const SqlitePreferences prefs(folder.Path());
      EXPECT_EQ(prefs.Report().strayFiles, std::vector<std::string>{file + ".damaged-1-wal"}) << numbered;
      EXPECT_EQ(LetterOf(prefs), 'a') << numbered;
    }
    EXPECT_TRUE(Files::Read(file + ".damaged-1-wal", kReadBackBytes) == log);
  }

  // Turned to that mode by another program, whose log it has taken back in.
  TempFolder folder;
  const std::string file = folder.Path() + "/prefs.db";
  Store(folder.Path(), 'a');
  ASSERT_EQ(RunSqlScript(file, "PRAGMA journal_mode = WAL; UPDATE prefs SET value = 'tool' WHERE key = 'extra'"),
            std::nullopt);
  {
    SqlitePreferences prefs(folder.Path());
    EXPECT_EQ(prefs.SetAsideFile(), "");
    EXPECT_EQ(LetterOf(prefs), 'a');
    Fill(prefs, 'b');
    EXPECT_TRUE(prefs.Flush());
  }
  EXPECT_FALSE(Files::Exists(file + "-wal"));
  EXPECT_EQ(Files::Read(file, kReadBackBytes)->at(18), 1);
  EXPECT_EQ(LetterIn(folder.Path()), 'b');
}

// What is in the file beyond the game's table may make a write do nothing, or undo it, without a word.
TEST(SqlitePreferences, AFileWithMoreThanTheGamesTableIsRebuiltWithWhatItHeld) {
  const struct {
    const char *what, *sql;
  } cases[] = {
      {"a trigger that ignores the park",
       "CREATE TRIGGER quiet BEFORE INSERT ON prefs WHEN NEW.key = 'playerData' "
       "BEGIN SELECT RAISE(IGNORE); END"},
      {"a trigger that deletes it again",
       "CREATE TRIGGER gone AFTER INSERT ON prefs WHEN NEW.key = 'playerData' "
       "BEGIN DELETE FROM prefs WHERE key = NEW.key; END"},
      {"a trigger that puts the old park back",
       "CREATE TABLE old(value); INSERT INTO old VALUES('park');"
       "CREATE TRIGGER back AFTER INSERT ON prefs WHEN NEW.key = 'playerData' "
       "BEGIN UPDATE prefs SET value = (SELECT value FROM old) WHERE key = NEW.key; END"},
      {"a view whose triggers do nothing",
       "ALTER TABLE prefs RENAME TO saved; CREATE VIEW prefs(key, value) AS SELECT key, value FROM saved;"
       "CREATE TRIGGER put INSTEAD OF INSERT ON prefs BEGIN SELECT 1; END;"
       "CREATE TRIGGER keep INSTEAD OF DELETE ON prefs BEGIN SELECT 1; END"},
      {"an index", "CREATE INDEX byValue ON prefs(value)"},
  };
  for (const auto& [what, sql] : cases) {
    SCOPED_TRACE(what);
    TempFolder folder;
    const std::string file = folder.Path() + "/prefs.db";
    {
      SqlitePreferences prefs(folder.Path());
      prefs.SetString("playerData", "park");
      ASSERT_TRUE(prefs.Flush());
    }
    ASSERT_EQ(RunSqlScript(file, sql), std::nullopt);
    const std::string original = *Files::Read(file, kReadBackBytes);
    {
      SqlitePreferences prefs(folder.Path());
      EXPECT_EQ(prefs.SetAsideFile(), file + ".damaged-1");
      EXPECT_TRUE(prefs.RecordsCarriedOver());
      EXPECT_EQ(prefs.Get("playerData"), "park");
      prefs.SetString("playerData", "a later park");
      EXPECT_TRUE(prefs.Flush());
    }
    EXPECT_EQ(SqlitePreferences(folder.Path()).Get("playerData"), "a later park");
    EXPECT_TRUE(Files::Read(file + ".damaged-1", kReadBackBytes) == original);
  }
}

// Ours is written whole before it takes its name, and never has a journal: anything else found at a rebuild's name is
// not taken, and kept for good, whether a park begins afresh beside it or goes on.
TEST(SqlitePreferences, ARebuiltFileThatIsNotTakenIsSetAsideAndKept) {
  for (const bool besidePark : {false, true}) {
    SCOPED_TRACE(besidePark ? "beside a park" : "alone");
    TempFolder elsewhere;
    Store(elsewhere.Path(), 'b');
    TempFolder folder;
    const std::string file = folder.Path() + "/prefs.db";
    if (besidePark) Store(folder.Path(), 'a');
    std::filesystem::copy_file(elsewhere.Path() + "/prefs.db", file + ".rebuilt");
    if (!besidePark) Files::Write(file + ".rebuilt-journal", "a journal");
    const std::string rebuilt = *Files::Read(file + ".rebuilt", kReadBackBytes);
    {
      SqlitePreferences prefs(folder.Path());
      EXPECT_EQ(LetterOf(prefs), besidePark ? 'a' : '?');
      EXPECT_EQ(prefs.SetAsideFile(), file + ".damaged-1");
      EXPECT_EQ(prefs.Report().park, besidePark ? SqlitePreferences::SetAside::Park::kAsItWas
                                                : SqlitePreferences::SetAside::Park::kBegunAfresh);
      Fill(prefs, 'c');
      EXPECT_TRUE(prefs.Flush());
    }
    // A later rebuild finds nothing at its name.
    StoreUnwritable(folder.Path());
    EXPECT_EQ(LetterIn(folder.Path()), 'a');
    EXPECT_TRUE(Files::Read(file + ".damaged-1", kReadBackBytes) == rebuilt);
    EXPECT_EQ(Files::Read(file + ".damaged-1-journal", kReadBackBytes),
              besidePark ? std::nullopt : std::optional<std::string>("a journal"));
  }
}

// A file put at the rebuild's name while the game runs is kept too, when a flush has to rebuild.
TEST(SqlitePreferences, ARebuildInTheSessionKeepsWhatItFindsAtItsName) {
  TempFolder folder;
  const std::string file = folder.Path() + "/prefs.db";
  Store(folder.Path(), 'a');
  {
    SqlitePreferences prefs(folder.Path());
    ASSERT_EQ(RunSqlScript(file, "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END"),
              std::nullopt);
    Files::Write(file + ".rebuilt", "a stranger's");
    Fill(prefs, 'b');
    EXPECT_TRUE(prefs.Flush());
    EXPECT_EQ(prefs.Report().strayFiles, std::vector<std::string>{file + ".damaged-1"});
    EXPECT_EQ(prefs.Report().parkFiles, std::vector<std::string>{file + ".damaged-2"});
  }
  EXPECT_TRUE(Files::Read(file + ".damaged-1", kReadBackBytes) == "a stranger's");
  EXPECT_EQ(LetterIn(folder.Path()), 'b');
}

// No park is as large as that, and one that claims to be is kept in the file for whoever wants it, unread by the game.
TEST(SqlitePreferences, ARecordLargerThanAnyOfTheGamesIsKeptUnderAnotherKeyUnread) {
  TempFolder folder;
  const std::string huge(SqlitePreferences::kMostRecordBytes + 1, '{');
  {
    SqlitePreferences prefs(folder.Path());
    prefs.SetString("playerData", huge);
    prefs.SetString("playerData.unreadable", "an older one");
    prefs.SetString("userData", std::string(SqlitePreferences::kMostRecordBytes, '{'));
    ASSERT_TRUE(prefs.Flush());
  }
  {
    SqlitePreferences prefs(folder.Path());
    EXPECT_FALSE(prefs.HasKey("playerData"));
    EXPECT_TRUE(prefs.HasKey("userData"));
    EXPECT_EQ(prefs.Report().unreadableRecords,
              (std::vector<std::pair<std::string, std::string>>{{"playerData", "playerData.unreadable.2"}}));
    EXPECT_TRUE(prefs.Report().IsNews());
    prefs.SetString("playerData", "a new park");
    EXPECT_TRUE(prefs.Flush());
  }
  const SqlitePreferences prefs(folder.Path());
  EXPECT_EQ(prefs.Get("playerData"), "a new park");
  EXPECT_TRUE(prefs.Get("playerData.unreadable.2") == huge);
  EXPECT_EQ(prefs.Get("playerData.unreadable"), "an older one");
  EXPECT_FALSE(prefs.Report().IsNews());
}

// The folder's own permission bits are the player's: a save kept from others' eyes stays so when it is rebuilt.
TEST(SqlitePreferences, ARebuildKeepsThePermissionsOfTheSave) {
  TempFolder folder;
  const std::string file = folder.Path() + "/prefs.db";
  StoreUnwritable(folder.Path());
  ASSERT_EQ(chmod(file.c_str(), 0600), 0);
  const SqlitePreferences prefs(folder.Path());
  EXPECT_TRUE(prefs.RecordsCarriedOver());
  EXPECT_EQ(Files::Look(file).mode, 0600u);
}

}  // namespace
}  // namespace fm
