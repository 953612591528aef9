/*
 * Prices the time a player was away and pays it out once collected. RunFirstZone gives a park that
 * earns 10 a second, and the sums expected for an absence rest on that. Time and earnings add up
 * until they are collected, so each case has to collect or reset them before the next.
 */
#include "control/commands/CommandOfflineEarning.h"

#include "control/commands/CommandFrenzyMode.h"
#include "control/commands/CommandVip.h"
#include "control/support/TestGame.h"

namespace fm {
namespace {

using namespace CommandOfflineEarning;
using OfflineEarningTest = GameTest;

TEST_F(OfflineEarningTest, OnlyALongEnoughAbsenceFromAnEarningParkPays) {
  Start();
  SetLevel(1, 5);
  game.Away(3600);
  EXPECT_EQ(World().offlineTime, 0);

  RunFirstZone();
  game.Away(30);
  EXPECT_EQ(World().offlineEarningValue, 0);
  EXPECT_EQ(Shown().Count("ShowOfflineEarningPopUp"), 0);

  // 31 seconds at 10 each; the 30 before were too short and are not added.
  game.Away(31);
  EXPECT_EQ(World().offlineEarningValue, 310);
  game.Away(5);
  EXPECT_EQ(World().offlineTime, 36) << "what is not collected goes on counting";
  EXPECT_EQ(World().offlineEarningValue, 360);
}

TEST_F(OfflineEarningTest, EachSpanIsPricedWithTheBoostsThatStillRan) {
  Start();
  RunFirstZone();
  CommandVip::ActivateSelectedVipSkill(Cc(), 1);
  VipData& caretaker = *CommandVip::GetVipByBusinessId(Cc(), 1);

  // The skill triples and the multiplier doubles. A frenzy quadruples speed and profit, but only while both run.
  const struct {
    int away, skill, multiplier;
    bool frenzy;
    double seconds;
  } cases[] = {
      {3600, 600, 1800, false, 600 * 6 + 1200 * 2 + 1800},
      {3600, 1800, 600, false, 600 * 6 + 1200 * 3 + 1800},
      {100, 600, 1800, false, 100 * 6},
      {3600, 600, 0, false, 600 * 3 + 3000},
      {3600, 600, 1800, true, 600 * 6 * 16 + 1200 * 2 + 1800},
  };
  for (const auto& [away, skill, multiplier, frenzy, seconds] : cases) {
    // Leaves exactly skill seconds of the caretaker's boost, as 50 of its duration have passed.
    caretaker.buffDuration = skill + 50;
    caretaker.timer = 50;
    Player().videoJukebox.remainingTimer = multiplier;
    // Nothing in the loop stops the frenzy explicitly, so a row added after the last one could
    // start with it running.
    if (frenzy) CommandFrenzyMode::StartFrenzyMode(Cc(), false);
    CalculateOfflineEarning(Cc(), CalculateOfflineTime(Cc(), 0, away));
    // The first row comes to 3600 + 2400 + 1800 = 7800 seconds' worth, hence 78000.
    EXPECT_DOUBLE_EQ(World().offlineEarningValue, seconds * 10);
    ClickCollectOfflineEarning(Cc(), 1);
  }
}

TEST_F(OfflineEarningTest, EveryWayOfCollectingPaysOnce) {
  Start();
  Player().adsMultiplierBooster = 2;
  Player().currentCrystal = 19;
  const auto watch = [&] { ClickCollectOfflineEarningVideoAds(Cc()); };
  const struct {
    Action collect;
    double paid;
  } cases[] = {
      {[&] { ClickCollectOfflineEarning(Cc(), 1); }, 100},
      {[&] { game.WithAdvert(watch); }, 400},
      {[&] { game.WithAdvert(watch, false); }, 100},
      {[&] { EXPECT_TRUE(ClickCollectOfflineEarningWithCrystal(Cc())); }, 300},
      {[&] { EXPECT_FALSE(ClickCollectOfflineEarningWithCrystal(Cc())); }, 0},
  };
  // The order matters: the first crystal payment leaves 9 of the 19, too few for the second, and
  // the earnings it could not collect stay at 100.
  for (const auto& [collect, paid] : cases) {
    World().currentMoney = 0;
    World().offlineEarningValue = 100;
    collect();
    EXPECT_EQ(World().currentMoney, paid);
    EXPECT_EQ(World().offlineEarningValue, paid > 0 ? 0 : 100);
  }
  EXPECT_EQ(Player().currentCrystal, 9);
}

}  // namespace
}  // namespace fm
