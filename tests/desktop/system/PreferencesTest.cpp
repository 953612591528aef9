#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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
char LetterIn(const std::string& folder) {
  const SqlitePreferences prefs(folder);
  const char letter = prefs.GetString("0").c_str()[0];
  for (int key = 0; key < kKeys; ++key) {
    if (prefs.GetString(std::to_string(key)) != std::string(30000, letter)) return '?';
  }
  return letter;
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

}  // namespace
}  // namespace fm
