// The whole game as a player meets it. The model is only read here: every change comes from a tap or an absence.
#include <gtest/gtest.h>

#include "control/CommandController.h"
#include "control/commands/CommandFameItemPoint.h"
#include "control/commands/CommandTutorial.h"
#include "drive/LabelFaults.h"
#include "engine/text/Format.h"
#include "stress/WatchedGame.h"
#include "support/TestEngine.h"

namespace fm {
namespace {

// The fixture keeps a watched game on a fresh data folder and offers the player's moves as
// helpers. World() is there for deciding and checking only.
class JourneyTest : public testing::Test {
 protected:
  // This body runs before the members are destroyed, so the findings can still be read. A fault
  // noted at any step fails the test, even if no expectation there looked for it.
  ~JourneyTest() override { EXPECT_EQ(findings.faults, std::vector<std::string>()); }

  PlayerWorldData& World() const { return game.cc().World(); }
  bool HasLearnt(TutorialPoint point) const {
    return game.cc().player.tutorialState.at(static_cast<std::size_t>(point)) == CommandTutorial::kDone;
  }

  // Tutorials may follow one another, so this repeats until none is shown, and returns at once
  // when there is none.
  void ReadTutorials() {
    while (game->Shown("Tutorial PopUp")) {
      EXPECT_EQ(LabelFaults(), std::vector<std::string>());
      game->Wait(0.5);
      game->Tap("Tutorial PopUp/okButton");
    }
  }
  void Tap(const std::string& path) {
    ReadTutorials();
    game->Tap(path);
    EXPECT_EQ(LabelFaults(), std::vector<std::string>()) << path;
  }
  bool TapInRow(int row, const char* button) {
    game.ReturnToPark();
    return game.TryTap(Format("Business Widget {0}/{1}", row, button));
  }

  // Up to level 25 the income goes into upgrades; from then on no upgrade is tapped and the money
  // can gather for the caretaker. The limit of 400 rounds turns a stalled economy into a failure
  // instead of an endless loop.
  void WorkUntilTheFirstCaretaker() {
    Tap("Business Widget 0/lockedUnlockedButton");
    for (int round = 0; !World().CanBuyVip(); ++round) {
      ASSERT_LT(round, 400);
      TapInRow(0, "feedButton");
      game->Wait(0.6);
      if (World().businessDatas[0]->levelNumber < 25) TapInRow(0, "statusUpgradeButton");
    }
    Hire(0);
  }

  void Hire(int row) {
    ASSERT_TRUE(TapInRow(row, "caretakerHireButton"));
    Tap("Caretaker Popup/GachaButton");
    Tap("Caretaker Popup/CloseButton");
  }

  void ComeBackAndInvest() {
    game.ReturnToPark();
    const double before = World().currentMoney;
    // The day away has to earn more than 3600, about one coin for each second of an hour.
    game->Away(24 * 3600);
    game->Wait(0.5);
    Tap("Offline Earning Pop Up/collectButton");
    EXPECT_GT(World().currentMoney, before + 3600);

    // Rows count from 0, so the number owned is also the row of the first zone not yet bought:
    // with one zone owned, that is row 1.
    const int next = World().TotalBusinessOwned();
    // A tap may land without the zone being affordable, hence the look at HasBought. The row is
    // used as an index only after its button took the tap.
    if (TapInRow(next, "lockedUnlockedButton") && World().businessDatas[next]->HasBought() && World().CanBuyVip()) {
      Hire(next);
    }
    for (int row = next; row >= 0; --row) TapInRow(row, "statusUpgradeButton");
  }

  // The game is built from the folder and the findings, so it is declared last and destroyed
  // first.
  TempFolder folder;
  Findings findings;
  WatchedGame game{{.dataDir = folder.Path(), .seed = 1}, findings};
};

TEST_F(JourneyTest, FromTheFirstStartThroughARenovationAndARestart) {
  using enum TutorialPoint;
  game->Ready();
  // A failed ASSERT leaves only the helper that it stands in; the wrapper ends the whole test.
  ASSERT_NO_FATAL_FAILURE(WorkUntilTheFirstCaretaker());
  ASSERT_TRUE(World().businessDatas[0]->isAutoCollected);

  Tap("Top HUD/multiplierButton");
  for (int day = 0; !CommandFameItemPoint::CanPrestige(game.cc()); ++day) {
    ASSERT_LT(day, 20);
    ComeBackAndInvest();
  }
  game.ReturnToPark();
  for (const TutorialPoint point :
       {Tutorial1_MissionGuide, Tutorial2_BuyCaretaker, Tutorial3_CaretakerBuff, Tutorial5_PrestigeGuide}) {
    EXPECT_TRUE(HasLearnt(point)) << EnumName(point);
  }

  for (const char* path : {"Bottom HUD/buttons[2]", "prestigeTabButton", "Prestige Panel/renovateButton",
                           "Prestige Confirmation Pop Up/renovateButton"}) {
    Tap(path);
  }
  // This confirmation may not come up, so a tap that finds nothing is accepted.
  game.TryTap("Prestige Ad Confirmation Pop Up/renovateButton");
  const double fame = World().CurrentFamePoint();
  EXPECT_GE(fame, 1);
  EXPECT_EQ(World().TotalBusinessOwned(), 0);
  ASSERT_TRUE(TapInRow(0, "lockedUnlockedButton"));
  const std::string crystals = game->Text("Top HUD/crystalText");

  game.CheckRestart();
  game->Wait(1);
  EXPECT_EQ(World().totalWorldRebirth, 1);
  EXPECT_EQ(World().CurrentFamePoint(), fame);
  EXPECT_EQ(game->Text("Top HUD/crystalText"), crystals);
  EXPECT_FALSE(game->Shown("Tutorial PopUp"));
  const double money = World().currentMoney;
  Tap("Business Widget 0/feedButton");
  game->Wait(2);
  EXPECT_GT(World().currentMoney, money + 1) << "fame should raise the first zone's pay";
}

}  // namespace
}  // namespace fm
