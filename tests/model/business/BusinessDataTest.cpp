/*
 * Checks the arithmetic of one business without a world: its price, the number of levels to buy,
 * its revenue and its cycle timer. The last test uses a world, because offline earnings depend on
 * buffs. MakeBusiness gives a small business with round numbers; the tests then set caches and
 * timers directly to reach the limits.
 */
#include <cmath>

#include "model/support/WorldTest.h"
#include "model/util/RandomUtility.h"

namespace fm {
namespace {

using RandomUtility::MAX_ALLOWED_INC;

// One level earns 2.5 per cycle and the first level costs 4, with each further one 7 percent
// dearer.
BusinessData MakeBusiness(double level, double interval = 1) {
  BusinessData business({.id = 1, .price = 4, .priceFactor = 1.07, .profit = 2.5, .interval = interval}, 0);
  business.levelNumber = level;
  return business;
}

TEST(BusinessDataTest, Prices) {
  const struct {
    double level, discount, count, price;
  } cases[] = {{0, 0, 1, 4},
               {0, 0, 10, 56},
               {0, -3, 10, 56},
               {0, 0.5, 10, 28},
               {100, 0, 1, 3471},
               {0, 5, 10, 1},
               {300, 1, 1, 2649},
               {0, 0, 0, MAX_ALLOWED_INC},
               {20000, 0, 1, MAX_ALLOWED_INC},
               {0, NAN, 1, MAX_ALLOWED_INC}};
  for (const auto& c : cases) {
    BusinessData business = MakeBusiness(c.level);
    business.priceDiscountCache = c.discount;
    EXPECT_EQ(business.BuyBusinessPrice_ByNumber(c.count), c.price) << c.level << " " << c.discount << " " << c.count;
  }
}

TEST(BusinessDataTest, TheSelectorChoosesHowManyLevelsToBuy) {
  using enum MultiplierType;
  const struct {
    MultiplierType selector;
    double money, levels;
  } cases[] = {{One, 1e9, 1}, {TwentyFive, 0, 25}, {Max, 56, 10},  {Max, 55, 9},
               {Max, 3, 1},   {Max, 55.5, 1},      {Max, -1e9, 1}, {Max, INFINITY, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(MakeBusiness(0).DetermineBuyNumber_ByMoneyByMultiplier(c.money, c.selector), c.levels) << c.money;
  }
}

TEST(BusinessDataTest, FactorsBelowOneDoNoHarm) {
  BusinessData business = MakeBusiness(3, 2);
  business.profitBoostCache = business.profitSpeedCache = 0.5;
  // Three levels make 7.5 and the factor 0.5 counts as 1. Revenue drops the fraction, but the rate
  // does not: 7.5 / 2 = 3.75.
  EXPECT_EQ(business.Revenue(), 7);
  EXPECT_EQ(business.RevenueProductionPerSecond(), 3.75);
  business.profitBoostCache = business.profitSpeedCache = 2;
  EXPECT_EQ(business.RevenueProductionPerSecond(), 15);
}

TEST(BusinessDataTest, WithoutACaretakerOneFeedRunsOneCycle) {
  BusinessData business = MakeBusiness(2);
  EXPECT_EQ(business.UpdateTimerCollectMoney(5), 0);
  business.startFeed = true;
  EXPECT_EQ(business.UpdateTimerCollectMoney(0.75f), 0);
  // A tap during the cycle pays nothing and leaves the timer running.
  EXPECT_EQ(business.OnClickCollectMoney(), 0);
  EXPECT_EQ(business.GetCurrentTimerValue(), 0.75f);
  EXPECT_EQ(business.GetCurrentTimerSeconds(), 1);
  // 0.75 + 0.75 passes the interval of 1, which pays 2 * 2.5. The cycle then stops until the next
  // feed.
  EXPECT_EQ(business.UpdateTimerCollectMoney(0.75f), 5);
  EXPECT_TRUE(business.IsReadyToBeFed());
  EXPECT_EQ(business.UpdateTimerCollectMoney(5), 0);
}

TEST(BusinessDataTest, AStepPaysOneCycleAndKeepsTheRemainder) {
  BusinessData business = MakeBusiness(2, 0.1);
  business.SetAutoCollect(true);
  // Two and a half cycles fit into the step, yet one is paid; the time beyond whole cycles, 0.25 -
  // 0.2 = 0.05, is kept.
  EXPECT_EQ(business.UpdateTimerCollectMoney(0.25f), 5);
  EXPECT_NEAR(business.currentTimer, 0.05, 1e-9);

  // Taking 0.1 away from 1e308 does not change a double, so the remainder cannot be found by
  // repeated subtraction.
  business.currentTimer = 1e308;
  EXPECT_EQ(business.UpdateTimerCollectMoney(0.25f), 5);
  EXPECT_EQ(business.UpdateTimerCollectMoney(0.25f), 5);
}

TEST(BusinessDataTest, AShortCycleShowsTheTapOrAFullBar) {
  BusinessData business = MakeBusiness(1, 0.3);
  business.startFeed = true;
  business.UpdateTimerCollectMoney(0.15f);
  EXPECT_EQ(business.GetCurrentTimerValue(), 0.5f);
  business.SetAutoCollect(true);
  // With automatic collection so short a bar would only flicker, so it stays full. The limit of
  // 0.3 itself still counts as too small; the last check lies just above it.
  EXPECT_EQ(business.GetCurrentTimerValue(), 1);
  EXPECT_FALSE(MakeBusiness(1, 0.3000001).IsTimerTooSmall());
}

using OfflineEarningTest = WorldTest;

TEST_F(OfflineEarningTest, TimeAwayIsPaidWithTheBonusAndTheBuffs) {
  OfflineEarning& offline = world.offlineEarning;
  // 100 * 3600 is doubled to 720000. A bonus below 1, here 0 and later 0.5, counts as 1.
  EXPECT_EQ(offline.MoneyProduced_ByTotalEarningByOfflineTime(100, 3600, 0), 720000);
  EXPECT_EQ(offline.MoneyProduced_ByTotalEarningByOfflineTime(100, 3600, 3), 3 * 720000);
  GiveMemento(BuffType::IncreaseOfflineEarning, 2);
  GiveMemento(BuffType::IncreaseOfflineEarning, 1.5);
  // The mementos reach the cached factor through this call; together they give 2 * 1.5 = 3.
  game.Recalculate();
  EXPECT_EQ(offline.MoneyProduced_ByTotalEarningByOfflineTime(100, 3600, 0.5), 3 * 720000);
}

}  // namespace
}  // namespace fm
