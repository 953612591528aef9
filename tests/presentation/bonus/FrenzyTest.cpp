/*
 * Takes the frenzy through its whole life: waiting for the claim window, starting by video, one
 * extension, the end, and the draw of the next window. SetWindow places the window relative to the
 * player's clock and LetItEnd moves that clock forward, so no test sits through a real frenzy.
 * Revenue of the first zone shows whether the effect is on, and frenzyModeClaimStartTime shows
 * which window is in force.
 */
#include "engine/text/Format.h"
#include "model/text/TranslationData.h"
#include "presentation/SpawnManager.h"
#include "presentation/bonus/FrenzyLateNotifPopUp.h"
#include "presentation/support/PlayTest.h"

namespace fm {
namespace {

std::string InPopUp(const std::string& name) {
  return "Frenzy Mode Pop Up/" + name;
}

class FrenzyTest : public PlayTest {
 protected:
  void SetUp() override {
    Start();
    OpenZones(3);
  }

  // Both arguments are seconds from now, and negative ones lie in the past. SetWindow(-7200,
  // -3600) is a window that opened two hours ago and closed one hour ago.
  void SetWindow(std::int64_t opensIn, std::int64_t closesIn) {
    const std::int64_t now = cc().player.GetLocalServerTime();
    cc().player.frenzyModeClaimStartTime = now + opensIn;
    cc().player.frenzyModeClaimDeadline = now + closesIn;
  }

  void LetItEnd() {
    // Jumps to one second before the end, so that the end itself happens in play during the wait.
    // With an end at 1000 and a clock at 400, it adds 599.
    cc().player.cheatAddTime += cc().player.frenzyMode.frenzyModeEndedAt() - cc().player.GetLocalServerTime() - 1;
    game->Wait(3);
  }
};

TEST_F(FrenzyTest, IsAwaitedStartedAndExtendedOnce) {
  // Taken before any frenzy, as the measure for both the boosted and the restored revenue.
  const double revenue = World().businessDatas[0]->Revenue();
  const float power = cc().player.firstWorldConfig->extraConfig.frenzyEffectPower;
  SetWindow(4, 3600);
  game->Tap("Top HUD/frenzyModeButton");
  EXPECT_THROW(game->Tap(InPopUp("yesButton")), DriveError);
  EXPECT_FALSE(game->Shown(InPopUp("iconWatchVideo")));
  Shot("frenzy-waiting");

  // Five seconds take the clock past the opening, which was set four seconds ahead.
  game->Wait(5);
  Shot("frenzy-ready");
  game->Tap(InPopUp("yesButton"));
  WatchVideo();
  EXPECT_EQ(World().businessDatas[0]->Revenue(), revenue * power);
  EXPECT_TRUE(PopUpInstance::Stack().empty());
  const Node& flake = game->Require("Confetti/flake");
  const float height = flake.LocalPosition().y;
  game->Wait(0.1);
  EXPECT_LT(flake.LocalPosition().y, height);
  Shot("frenzy-confetti");

  game->Tap("Top HUD/frenzyModeButton");
  EXPECT_FALSE(game->Shown(InPopUp("yesButton")));
  const std::string countdown = game->Text(InPopUp("activeInfoText"));
  game->Wait(1.1);
  // This compares text, which follows the time only while both strings have the same layout, as
  // "09:59" sorts before "10:00".
  EXPECT_LT(game->Text(InPopUp("activeInfoText")), countdown);
  Shot("frenzy-running");
  game->Tap(InPopUp("cancelButton"));
  EXPECT_EQ(World().frenzyExit, 2);

  LetItEnd();
  EXPECT_FALSE(game->Shown("Confetti"));
  Shot("frenzy-again");
  game->Tap("Frenzy Again Pop Up/yesButton");
  WatchVideo();
  EXPECT_EQ(World().businessDatas[0]->Revenue(), revenue * power);

  LetItEnd();
  EXPECT_EQ(World().businessDatas[0]->Revenue(), revenue);
  // The extended frenzy must end without a second offer to go on.
  EXPECT_TRUE(PopUpInstance::Stack().empty());

  // The window is still open, but it has had its frenzy.
  game->Tap("Top HUD/frenzyModeButton");
  EXPECT_THROW(game->Tap(InPopUp("yesButton")), DriveError);
  EXPECT_GT(cc().player.frenzyModeClaimStartTime, cc().player.GetLocalServerTime());
}

TEST_F(FrenzyTest, AFrenzyThatEndsWhileAwayKeepsTheWindowDrawnMeanwhile) {
  SetWindow(0, 3600);
  game->Wait(1.1);
  game->Tap("Top HUD/frenzyModeButton");
  game->Tap(InPopUp("yesButton"));
  WatchVideo();
  game->Pause();
  // Read after the pause, since this is the window that the resume must leave alone.
  const std::int64_t next = cc().player.frenzyModeClaimStartTime;
  ASSERT_GT(next, cc().player.GetLocalServerTime());
  // Stays away until 60 seconds after that window opens, so that a frenzy can be started on
  // return.
  game->Wait(static_cast<double>(next - cc().player.GetLocalServerTime() + 60));
  game->Resume();
  game->Wait(2);
  EXPECT_EQ(cc().player.frenzyModeClaimStartTime, next);
  EXPECT_TRUE(cc().player.CanStartFrenzyMode());
}

TEST_F(FrenzyTest, AMissedWindowGivesWayToTheNextWhilePlaying) {
  const std::string readyNow = Format(TranslationData::X().Warning_Frenzy_NotAvailable_Button, "00:00");
  SetWindow(-7200, -3600);
  game->Wait(1.1);
  const std::int64_t opensIn = cc().player.frenzyModeClaimStartTime - cc().player.GetLocalServerTime();
  // The next window opens three to six hours ahead. The lower bound gives 5 seconds for the time
  // that has passed since the draw, so 10795 to 21600 is accepted.
  EXPECT_TRUE(opensIn > 3 * 3600 - 5 && opensIn <= 6 * 3600) << opensIn;
  EXPECT_NE(game->Text("Top HUD/frenzyModeTimerText"), "00:00");
  game->Tap("Top HUD/frenzyModeButton");
  EXPECT_NE(game->Text(InPopUp("yesButtonText")), readyNow);
  game->Tap(InPopUp("cancelButton"));

  Spawner().frenzyLateNotifPopUp->Show();
  game->Wait(0.5);
  Shot("frenzy-late");
  game->Tap("Frenzy Late Notif Pop Up/okButton");
  EXPECT_TRUE(PopUpInstance::Stack().empty());
}

}  // namespace
}  // namespace fm
