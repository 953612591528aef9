#include "engine/core/Files.h"
#include "presentation/support/PlayTest.h"

namespace fm {
namespace {

using DamagedSaveTest = PlayTest;

TEST_F(DamagedSaveTest, ThePlayerIsToldWhereTheDamagedFileIsKept) {
  Files::Write(dataFolder.Path() + "/prefs.db", std::string(8192, 'x'));
  Start();
  errors.clear();
  EXPECT_TRUE(game->Text("Sandbox Dialog/bodyText").ends_with("prefs.db.damaged-1"));
  Shot("damaged_save");
  game->Tap("Sandbox Dialog/confirmButton");
  Restart();
  EXPECT_FALSE(game->Shown("Sandbox Dialog"));
}

}  // namespace
}  // namespace fm
