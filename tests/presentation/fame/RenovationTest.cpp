#include "control/commands/CommandFameItemPoint.h"
#include "control/screen/PopUpInstance.h"
#include "engine/text/Format.h"
#include "presentation/fame/FamePageTest.h"

namespace fm {
namespace {

const std::string kPlan = "Prestige Confirmation Pop Up";
const std::string kQuestion = "Prestige Ad Confirmation Pop Up";

class RenovationTest : public FamePageTest {
 protected:
  // A park that has been renovated before, so that no first-time bonus comes on top.
  void OpenPlan() {
    Start();
    World().totalWorldRebirth = 1;
    OpenZones(2, 5);
    GiveMoney(1e15);
    OpenPage();
    game->Tap("prestigeTabButton");
    game->Tap("Prestige Panel/renovateButton");
  }
  bool ParkStands() const { return World().businessDatas[1]->HasBought(); }

  // What 10^15 earned is worth.
  static constexpr double kClaim = 150;
};

TEST_F(RenovationTest, TooEarlyItTellsWhatIsMissingAndFollowsTheMoney) {
  Start();
  OpenPage();
  EXPECT_TRUE(game->Shown("Fame Item Panel"));
  game->Tap("prestigeTabButton");
  EXPECT_FALSE(game->Shown("Fame Item Panel"));
  Shot("renovate_empty");

  game->Tap("Prestige Panel/renovateButton");
  EXPECT_FALSE(game->Shown(kPlan));
  EXPECT_NE(game->Text("Cannot Renew PopUp/descriptionText").find("$44.444"), std::string::npos);
  Shot("renovate_too_early");
  game->Tap("Cannot Renew PopUp/okayButton");

  GiveMoney(1e15);
  game->Wait(1);
  EXPECT_EQ(std::stod(game->Text("starPointYouWillValueText")), kClaim);

  // The tab outlasts a closing and a resume, and has caught up with what was earned meanwhile.
  game->Tap("Fame Prestige Page/closeButton");
  EXPECT_FALSE(game->Shown("Fame Prestige Page"));
  game->Away(1);
  GiveMoney(3e15);
  game->Wait(1);
  OpenPage();
  EXPECT_EQ(std::stod(game->Text("starPointYouWillValueText")), 2 * kClaim);
}

TEST_F(RenovationTest, ThePagesCountersHoldAFortune) {
  Start();
  cc().TriggerCrystalChanged(CrystalSource::IAP, 88'000'000);
  cc().TriggerFamePointChanged(8.88888e44);
  OpenPage();
  Shot("fame_counters_full");
}

TEST_F(RenovationTest, APlainOneStartsTheParkAfresh) {
  OpenPlan();
  Shot("renovate_plan");
  game->Tap(kPlan + "/renovateButton");
  const double extra = kClaim * World().wc->gameplayMatrix.prestigeAdBonusFactor / 100;
  EXPECT_NE(game->Text(kQuestion + "/descrText").find(Format("gain {0}", extra)), std::string::npos);
  Shot("renovate_advert_question");
  game->Tap(kQuestion + "/renovateButton");

  EXPECT_NEAR(World().CurrentFamePoint(), kClaim, 0.01);
  EXPECT_FALSE(ParkStands());
  EXPECT_TRUE(PopUpInstance::Stack().empty());
  EXPECT_FALSE(game->Shown("Fame Prestige Page"));
}

TEST_F(RenovationTest, AnAdvertAddsItsBonusFromEitherPopUp) {
  for (const bool fromQuestion : {false, true}) {
    SCOPED_TRACE(fromQuestion);
    OpenPlan();
    const double before = World().CurrentFamePoint();
    const double claim = CommandFameItemPoint::GetNextClaimFamePoint(cc());
    if (fromQuestion) game->Tap(kPlan + "/renovateButton");
    game->Tap((fromQuestion ? kQuestion : kPlan) + "/renovateAdButton");
    EXPECT_TRUE(ParkStands());
    WatchVideo();

    const double factor = 1 + World().wc->gameplayMatrix.prestigeAdBonusFactor / 100.0;
    EXPECT_NEAR(World().CurrentFamePoint() - before, claim * factor, 0.01);
    EXPECT_FALSE(ParkStands());
    EXPECT_TRUE(PopUpInstance::Stack().empty());
    game->Quit();
  }
}

TEST_F(RenovationTest, CrystalsKeepTheParkAndArePaidOnce) {
  OpenPlan();
  const int price = World().wc->extraConfig.prestigeCrystalCost;
  SetCrystals(price - 1);
  EXPECT_FALSE(CanPress(kPlan + "/takePointButton"));
  SetCrystals(2 * price);
  game->Tap(kPlan + "/takePointButton");
  Shot("renovate_crystal_question");
  game->Tap(kQuestion + "/cancelButton");
  EXPECT_EQ(World().CurrentFamePoint(), 0);

  game->Tap(kPlan + "/takePointButton");
  game->Tap(kQuestion + "/takePointButton");
  EXPECT_EQ(cc().player.currentCrystal, price);
  EXPECT_NEAR(World().CurrentFamePoint(), kClaim, 0.01);
  EXPECT_TRUE(ParkStands());
  for (const char* button : {"/renovateButton", "/renovateAdButton", "/takePointButton"}) {
    EXPECT_FALSE(CanPress(kPlan + button)) << button;
  }
  Shot("renovate_plan_spent");
}

TEST_F(RenovationTest, HugeNumbersFitOnATallScreen) {
  options.size = {1080, 2340};
  Start();
  SetFame(9.99999e47);
  SetCrystals(9'999'999);
  GiveMoney(8.88888e104);
  OpenPage();
  game->Tap("prestigeTabButton");
  Shot("renovate_huge");
  game->Tap("Prestige Panel/renovateButton");
  Shot("renovate_plan_huge");
  game->Tap(kPlan + "/takePointButton");
  Shot("renovate_crystal_question_huge");
}

}  // namespace
}  // namespace fm
