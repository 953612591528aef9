#include <sys/stat.h>

#include <filesystem>

#include "engine/core/Files.h"
#include "presentation/support/PlayTest.h"
#include "support/TestEngine.h"

namespace fm {
namespace {

namespace fs = std::filesystem;

using FilesBesideTheSaveTest = PlayTest;

// Read as a plain read would read them, a pipe waits for ever for a writer and /dev/zero never ends.
TEST_F(FilesBesideTheSaveTest, APipeOrADeviceInTheirPlaceNeitherHangsNorFillsTheStart) {
  const char* const kFiles[] = {"device-id",        "sandbox/events.log", "sandbox/store.json", "sandbox/backend.json",
                                "prefs.db-journal", "prefs.db-wal",       "prefs.db.rebuilt"};
  const struct {
    const char* what;
    std::function<void(const std::string&)> make;
  } kPlaces[] = {
      {"a pipe", [](const std::string& file) { mkfifo(file.c_str(), 0600); }},
      {"a link to /dev/zero", [](const std::string& file) { fs::create_symlink("/dev/zero", file); }},
  };
  Start();
  OpenZones(2, 5);
  game->Quit();
  for (const auto& [what, make] : kPlaces) {
    SCOPED_TRACE(what);
    for (const char* name : kFiles) {
      const std::string file = dataFolder.Path() + "/" + name;
      fs::remove(file);
      make(file);
    }
    Start();
    // Those in the save's own places are set aside, which is logged.
    errors.clear();
    EXPECT_EQ(World().BusinessDataById(2)->levelNumber, 5);
    game->Quit();
  }
}

}  // namespace
}  // namespace fm
