/*
 * Follows the tutorial popup from the moment a step falls due until it is read. The tests bring up
 * steps by playing, through CommandTutorial or by calling the popup, then let ReadAll tap them
 * away and compare the order. The state saved for each step shows whether it is waiting, on screen
 * or done. A last test stores a configuration with an unknown style and starts a new game on it.
 */
#include "control/Main.h"
#include "control/commands/CommandTutorial.h"
#include "framework/KEP.h"
#include "framework/save/SaveDataManager.h"
#include "model/Parameter.h"
#include "model/text/TextUtility.h"
#include "presentation/SpawnManager.h"
#include "presentation/settings/TutorialPopUp.h"
#include "presentation/support/PlayTest.h"
#include "support/FakePlatform.h"

namespace fm {
namespace {

using CommandTutorial::kDone;
using CommandTutorial::kNotShown;
using CommandTutorial::kShown;

class TutorialTest : public PlayTest {
 protected:
  // Otherwise Start() would overwrite the state of every step, and after a restart nothing could
  // be learned from the saved states.
  TutorialTest() { tutorial = true; }

  int State(int point) const { return cc().player.tutorialState.at(point); }

  // Taps through whatever comes up, and answers the points in the order in which they were shown.
  std::vector<int> ReadAll() {
    std::vector<int> points;
    game->Wait(0.5);
    while (game->Shown("Tutorial PopUp") && points.size() < 20) {
      const std::string picture = Spawner().tutorialPopUp->image->ShownSprite()->Name();
      points.push_back(std::stoi(picture.substr(std::string("tutor").size())));
      EXPECT_EQ(game->Text("Tutorial PopUp/okButtonText"), TextUtility::TutorialButtonLabel(points.back()));
      Shot(picture);
      game->Tap("Tutorial PopUp/okButton");
      game->Wait(0.5);
    }
    return points;
  }
};

TEST_F(TutorialTest, AStepStopsTheWorldUntilItIsReadAndNeverReturns) {
  Start();
  game->Tap("Business Widget 0/lockedUnlockedButton");
  World().currentMoney = World().businessDatas[0]->businessConfig.price * 4;
  // The balance was written directly, so the screen has to be told before the button is tapped.
  cc().TriggerEverything();
  game->Tap("Business Widget 0/statusUpgradeButton");
  EXPECT_FALSE(game->Shown("Tutorial PopUp"));
  // This is the third level bought, after the unlocking and one upgrade, and it is the one that
  // brings up the first step.
  game->Tap("Business Widget 0/statusUpgradeButton");
  EXPECT_EQ(State(1), kShown);
  EXPECT_THROW(game->Tap("Top HUD/settingsButton"), DriveError);

  const auto timer = [&] { return World().flyingItem.currentTimer; };
  const double stoppedAt = timer();
  game->Wait(2);
  EXPECT_EQ(timer(), stoppedAt);
  EXPECT_EQ(ReadAll(), std::vector{1});
  EXPECT_EQ(State(1), kDone);
  EXPECT_NE(timer(), stoppedAt);

  Restart();
  // Asking for the step again after a restart shows that its state was saved.
  CommandTutorial::CheckTutorial(cc(), TutorialPoint::Tutorial1_MissionGuide);
  EXPECT_FALSE(game->Shown("Tutorial PopUp"));
}

TEST_F(TutorialTest, WaitingStepsFollowOneAnotherLatestFirstAndEachOnce) {
  Start();
  // Step 1 opens at once and the others wait behind it. Repeats are ignored, even for a waiting
  // step: the final 3 does not move forward, so 10 down to 2 follow in order.
  for (const int point : {1, 2, 3, 2, 1, 4, 5, 6, 7, 8, 9, 10, 3}) Spawner().tutorialPopUp->Show(point);
  EXPECT_EQ(State(2), kNotShown);
  EXPECT_EQ(ReadAll(), (std::vector{1, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
  EXPECT_FALSE(cc().stopWorld);
  EXPECT_TRUE(PopUpInstance::Stack().empty());
}

TEST_F(TutorialTest, AStepThatFallsDueWhileTheLastIsClosingIsNotLost) {
  Start();
  TutorialPopUp& popUp = *Spawner().tutorialPopUp;
  popUp.Show(1);
  game->Wait(0.5);
  // The handler is called directly and the next step asked for 0.1 seconds later, while the popup
  // is still closing. Step 4 has to wait for that, and stays unshown until then.
  popUp.okButton->onClick.Invoke();
  game->Wait(0.1);
  popUp.Show(4);
  EXPECT_EQ(State(4), kNotShown);
  EXPECT_EQ(ReadAll(), std::vector{4});
}

TEST_F(TutorialTest, AStyleWithoutATemplateGivesWayToThePlainOne) {
  Start();
  // A copy, so the running game keeps its own configuration and only the stored one changes.
  GameConfig config = *cc().main.gameConfig;
  config.extraConfig.tutorialPopupStyle = "Festive";
  KEP::Save()->SetData(Parameter::GAMECONFIG_KEY, config);
  game->Quit();

  // Offline, so that no newer configuration replaces the stored one.
  const auto device = std::make_shared<FakeDevice>();
  device->reachability = Reachability::NotReachable;
  options.customise = [device](Platform& platform) { platform.device = device; };
  game = std::make_unique<Driver>(options, TestEngine::kStartTime);
  // Waits for gameReady alone, without Ready(), as this game has no network.
  game->WaitUntil([&] { return game->GetGame().GetMain().gameReady; }, 30, "the start");
  // Without this check the test could pass on the ordinary style and prove nothing.
  ASSERT_EQ(World().wc->extraConfig.tutorialPopupStyle, "Festive");
  Spawner().tutorialPopUp->Show(1);
  EXPECT_TRUE(game->Shown("Tutorial PopUp/okButton"));
}

}  // namespace
}  // namespace fm
