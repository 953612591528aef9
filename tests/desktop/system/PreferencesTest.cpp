#include <gtest/gtest.h>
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
  const std::string whole = *Files::Read(file);
  const std::string damaged[] = {"not a database at all", whole.substr(0, whole.size() / 2),
                                 std::string(whole).replace(4096, 4096, 4096, 'x')};
  for (const std::string& content : damaged) {
    Files::Write(file, content);
    EXPECT_NE(SqlitePreferences(folder.Path()).SetAsideFile(), "");
    Store(folder.Path(), 'b');
    EXPECT_EQ(LetterIn(folder.Path()), 'b');
  }
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Files::Read(file + ".damaged-" + std::to_string(i + 1)) == damaged[i]);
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
    const std::string before = *Files::Read(folder.Path() + "/prefs.db");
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
    tornDatabases += WIFSIGNALED(status) && Files::Read(folder.Path() + "/prefs.db") != before;
    EXPECT_EQ(LetterIn(folder.Path()), WIFSIGNALED(status) ? 'a' : 'b') << limit;
  }
  EXPECT_GT(tornDatabases, 0);
}

}  // namespace
}  // namespace fm
