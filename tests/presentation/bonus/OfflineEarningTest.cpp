/*
 * Leaves the park for a while and checks that the pop up on return pays exactly what it shows, by
 * each of its three buttons. SetUp provides a staffed zone that earns without the player.
 * ComeBackAfter produces the earnings and freezes the park, so the money that follows is the
 * payment alone.
 */
#include "presentation/support/PlayTest.h"

namespace fm {
namespace {

std::string InPopUp(const std::string& name) {
  return "Offline Earning Pop Up/" + name;
}

std::string Dollars(double amount) {
  return "$" + CurrencyText(amount);
}

class OfflineEarningPopUpTest : public PlayTest {
 protected:
  void SetUp() override {
    Start();
    OpenZones(1, 5);
    StaffZone(1);
  }

  // Gives the offline earnings, and stops the park so that nothing else brings money.
  double ComeBackAfter(double seconds) {
    // The previous round left the park stopped, and it has to run again for the absence to earn
    // anything.
    cc().StopWorld(false);
    game->Away(seconds);
    game->Wait(1);
    cc().StopWorld(true);
    // Only the balance is cleared. The earnings still wait in offlineEarningValue for a button to
    // claim them.
    World().currentMoney = 0;
    return World().offlineEarningValue;
  }
};

TEST_F(OfflineEarningPopUpTest, PaysWhatItShowsEachWay) {
  const OfflineEarningConfig& config = World().wc->offlineEarningConfig;
  const struct {
    std::string button;
    std::string amountLabel;
    int times;
    int crystalCost;
  } ways[] = {
      {"collectButton", "moneyGeneratedText", 1, 0},
      {"watchVideoButton", "videoMoneyGeneratedText", config.offlineEarningBonusVideo, 0},
      {"payCrystalButton", "crystalMoneyGeneratedText", config.offlineEarningBonusCrystal,
       config.offlineEarningCrystalCost},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.button);
    // 3725 seconds are 3600 + 120 + 5, shown as 1h 2m 5s.
    const double earned = ComeBackAfter(3725);
    const std::int64_t crystals = cc().player.currentCrystal;
    ASSERT_GT(earned, 1000);
    EXPECT_EQ(game->Text(InPopUp(way.amountLabel)), Dollars(earned * way.times));
    EXPECT_EQ(game->Text(InPopUp("timeAwayText")), " 1h 2m 5s");
    EXPECT_FALSE(game->Shown(InPopUp("tooFewCrystals")));
    Shot("offline");

    game->Tap(InPopUp(way.button));
    if (way.button == "watchVideoButton") WatchVideo();
    EXPECT_DOUBLE_EQ(World().currentMoney, earned * way.times);
    EXPECT_EQ(crystals - cc().player.currentCrystal, way.crystalCost);
    EXPECT_FALSE(game->Shown(InPopUp("collectButton")));
  }
}

TEST_F(OfflineEarningPopUpTest, StaysOpenAndSaysWhyWhenTheCrystalsAreShort) {
  OpenZones(12, 700);
  cc().player.currentCrystal = 0;
  // Forty days and a bit over twelve rich zones, for very long amounts.
  const double earned = ComeBackAfter(40 * 86400 + 3725);
  // The tap itself is accepted here. It pays nothing, keeps the earnings waiting and brings up the
  // reason.
  game->Tap(InPopUp("payCrystalButton"));
  EXPECT_TRUE(game->Shown(InPopUp("tooFewCrystals")));
  EXPECT_EQ(World().offlineEarningValue, earned);
  Shot("offline-huge");
}

}  // namespace
}  // namespace fm
