#include "presentation/frame/BottomHud.h"

#include "control/commands/CommandPage.h"
#include "engine/text/Format.h"
#include "presentation/SpawnManager.h"
#include "presentation/support/PlayTest.h"

namespace fm {
namespace {

using BottomHudTest = PlayTest;

TEST_F(BottomHudTest, OnePageAtATimeTakesThePlaceOfThePark) {
  Start();
  const auto& pages = Spawner().bottomPages;
  const float rowY = game->Require("Business Widget 0").WorldPosition().y;
  for (std::size_t open = 0; open < pages.size(); ++open) {
    game->Tap(Format("Bottom HUD/buttons[{0}]", open));
    for (std::size_t i = 0; i < pages.size(); ++i) {
      EXPECT_EQ(pages[i]->ActiveSelf(), i == open);
      EXPECT_EQ(Spawner().bottomHud->covers[i]->activeState, i == open);
    }
    EXPECT_EQ(pages[open]->LocalPosition().y, 0);
    EXPECT_FALSE(game->Shown("Business Widget 0"));
  }
  game->Tap("Bottom HUD/buttons[4]");
  EXPECT_FALSE(pages[4]->ActiveSelf());
  EXPECT_EQ(game->Require("Business Widget 0").WorldPosition().y, rowY);
}

TEST_F(BottomHudTest, ATapWhileAPageSlidesAwayBringsItBackForGood) {
  Start();
  game->Tap("Bottom HUD/buttons[1]");
  CommandPage::ClickStatisticsPage(cc());
  game->Wait(0.1);
  CommandPage::ClickStatisticsPage(cc());
  game->Wait(1);
  EXPECT_TRUE(Spawner().bottomPages[1]->ActiveSelf());
  EXPECT_EQ(Spawner().bottomPages[1]->LocalPosition().y, 0);
}

TEST_F(BottomHudTest, TheMultiplierButtonShowsItsTimeAndPowerWhileTheyLast) {
  Start();
  VideoJukebox& jukebox = cc().player.videoJukebox;
  game->Tap("Bottom HUD/buttons[4]");
  jukebox.OnClickVideoJukebox();
  game->Wait(1.5);
  game->Tap("Bottom HUD/buttons[4]");
  EXPECT_NE(game->Text("Bottom HUD/buttons[4]/activeText").find(':'), std::string::npos);
  Restart();
  game->Wait(1);
  EXPECT_NE(game->Text("Bottom HUD/buttons[4]/activeText").find(':'), std::string::npos);
  EXPECT_EQ(game->Text("Bottom HUD/multIconText"), "2x");
  Shot("main_multiplier");

  cc().player.videoJukebox.remainingTimer = 1;
  game->Wait(2.5);
  EXPECT_FALSE(game->Shown("Bottom HUD/buttons[4]/activeText"));
  EXPECT_FALSE(game->Shown("Bottom HUD/multIcon"));
}

}  // namespace
}  // namespace fm
