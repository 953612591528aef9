/*
 * Checks that the back button opens and closes the question about quitting, and that the game
 * stops running on yes but not on cancel.
 */
#include "presentation/support/PlayTest.h"

namespace fm {
namespace {

using ExitGameTest = PlayTest;

TEST_F(ExitGameTest, TheBackButtonAsksBeforeQuitting) {
  Start();
  // The third press leaves the question open for the cancel button below.
  for (const bool asking : {true, false, true}) {
    game->GetGame().PressBack();
    game->Wait(0.5);
    EXPECT_EQ(game->Shown("Exit Game Pop Up"), asking);
  }
  Shot("exit");
  game->Tap("Exit Game Pop Up/cancelButton");
  EXPECT_TRUE(game->IsRunning());

  game->GetGame().PressBack();
  game->Wait(0.5);
  game->Tap("Exit Game Pop Up/yesButton");
  EXPECT_FALSE(game->IsRunning());
}

}  // namespace
}  // namespace fm
