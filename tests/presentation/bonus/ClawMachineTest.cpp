/*
 * Plays the claw machine through its widgets, while World() is used to set the cooldown or plant a
 * prize directly. OpenPage has to come first in a test, since it starts the game, opens the zones
 * and brings up the page that OnPage paths point into. From there a prize waits in
 * lastSpinwheelReward, one tap on playButton starts the crane swinging and the next stops it. The
 * prize then moves out of the model into the pop up that InPopUp paths point into.
 */
#include <algorithm>

#include "engine/scene/Node.h"
#include "model/text/TranslationData.h"
#include "presentation/support/PlayTest.h"

namespace fm {
namespace {

std::string OnPage(const std::string& name) {
  return "Spin Wheel Page/" + name;
}

std::string InPopUp(const std::string& name) {
  return "Spin Wheel Reward Pop Up/" + name;
}

class ClawMachineTest : public PlayTest {
 protected:
  // Starts the game itself, so options such as the window size have to be set before this call.
  void OpenPage(int zones) {
    Start();
    OpenZones(zones);
    game->Tap("Bottom HUD/buttons[0]");
  }
};

TEST_F(ClawMachineTest, IsLockedUntilTheFourthZone) {
  OpenPage(3);
  // With the cooldown gone, only the missing fourth zone can still keep the buttons hidden.
  World().spinWheel.ZeroCooldown();
  game->Wait(1);
  EXPECT_TRUE(game->Shown(OnPage("lockedPanelBox")));
  EXPECT_FALSE(game->Shown(OnPage("watchButton")));
  EXPECT_FALSE(game->Shown(OnPage("playButton")));
  Shot("claw-locked");
  game->Tap(OnPage("closeButton"));
  game->Wait(0.5);
  EXPECT_FALSE(game->Shown("Spin Wheel Page"));
}

TEST_F(ClawMachineTest, AVideoBuysAPlayAndTheCraneBringsUpThePrize) {
  options.size = {1080, 2340};
  OpenPage(4);
  // A tap that the button does not accept throws DriveError, so this proves that there is nothing
  // to play for yet.
  EXPECT_THROW(game->Tap(OnPage("playButton")), DriveError);
  EXPECT_TRUE(game->Shown(OnPage("cooldownTimerText")));
  Shot("claw-cooldown");

  World().spinWheel.currentTimer = 1;
  game->Wait(1.5);
  Shot("claw-ready");
  game->Tap(OnPage("watchButton"));
  WatchVideo();
  ASSERT_TRUE(World().lastSpinwheelReward);
  // Copied now because the pull takes the reward out of the model.
  const std::string prize = World().lastSpinwheelReward->PrintReward();
  EXPECT_EQ(game->Text(OnPage("nextSpinInText")), TranslationData::X().ClawMachine_Button_Ad_Ready);

  // The swing keeps to the machine however many pixels wide the window is.
  game->Tap(OnPage("playButton"));
  float left = 0, right = 0;
  // Looking after each frame catches both turning points. The tolerance of 2 below allows for a
  // turn that falls between two frames.
  for (int step = 0; step < 480; ++step) {
    game->Wait(Driver::kFrameTime);
    const float x = game->Require(OnPage("craneToyRect")).LocalPosition().x;
    left = std::min(left, x);
    right = std::max(right, x);
  }
  EXPECT_NEAR(left, -225, 2);
  EXPECT_NEAR(right, 225, 2);

  game->Tap(OnPage("playButton"));
  // One tap too many while the crane is already pulling. The counter below must still read 1.
  game->Tap(OnPage("playButton"));
  game->Wait(0.2);
  EXPECT_TRUE(game->Shown(OnPage("rewardImage")));
  Shot("claw-pulling");
  game->Wait(1.5);
  EXPECT_EQ(World().craneToyGachaButton, 1);
  EXPECT_EQ(game->Text(InPopUp("rewardText")), prize);
  Shot("claw-prize");

  // The prize no longer waits in the model, and rewriting the texts must not lose it.
  cc().ClickChangeLanguage("EN");
  EXPECT_EQ(game->Text(InPopUp("rewardText")), prize);
  game->Tap(InPopUp("yayButton"));
  EXPECT_THROW(game->Tap(OnPage("playButton")), DriveError);
}

TEST_F(ClawMachineTest, EveryPrizeButACaretakerHasAnIcon) {
  using enum ClawMachineRewardType;
  OpenPage(4);
  for (const ClawMachineRewardType type :
       {CMCrystal, CMPermaProfit, CMPermaSpeed, CMCoupon, CMRareCaretaker, CMEpicCaretaker, CMInGameCash}) {
    // The || is evaluated before the ?:, so cash and coupons carry 9.99e17 and the other five
    // types carry 2.
    World().lastSpinwheelReward = ClawMachineReward(type, type == CMInGameCash || type == CMCoupon ? 9.99e17 : 2);
    game->Wait(1);
    if (type == CMCrystal) Shot("claw-waiting");
    game->Tap(OnPage("playButton"));
    game->Tap(OnPage("playButton"));
    game->Wait(2);
    EXPECT_EQ(game->Shown(InPopUp("rewardIcon")), type != CMRareCaretaker && type != CMEpicCaretaker);
    Shot("claw-prize-" + EnumName(type));
    game->Tap(InPopUp("yayButton"));
  }
}

TEST_F(ClawMachineTest, ARenovationStopsASwingThatWasLeftGoing) {
  OpenPage(4);
  World().lastSpinwheelReward = ClawMachineReward(ClawMachineRewardType::CMCrystal, 2);
  game->Wait(0.1);
  game->Tap(OnPage("playButton"));
  cc().ResetPrestigeCurrentWorld(false, false);
  // The reset may have closed the page, so it is opened again only when it is gone.
  if (!game->Shown("Spin Wheel Page")) game->Tap("Bottom HUD/buttons[0]");

  const Node& crane = game->Require(OnPage("craneToyRect"));
  const float x = crane.LocalPosition().x;
  game->Wait(0.3);
  // Compared exactly, because even one more frame of swinging would move the crane.
  EXPECT_EQ(crane.LocalPosition().x, x);
}

}  // namespace
}  // namespace fm
