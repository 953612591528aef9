/*
 * Checks the fame claimed for an era's money and the reverse question, how much money is still
 * missing for the next point.
 */
#include <cmath>

#include "model/support/WorldTest.h"

namespace fm {
namespace {

using FamePointTest = WorldTest;

TEST_F(FamePointTest, Claims) {
  // A claim is 150 * sqrt(money / 1e15) for the lifetime minus the same for the lifetime before
  // the era: 4e15 and 3e15 give 300 - 150. An era above the lifetime makes that NaN, which the
  // claim turns into 0.
  const struct {
    double lifetime, era;
    bool withAd;
    double points;
  } cases[] = {{1e15, 1e15, false, 150}, {1e12, 1e12, false, 150 / std::sqrt(1000)},          {4e15, 3e15, false, 150},
               {1e15, 0, true, 0},       {1e15, 1e15, true, 150 + 150 * 0.20000000298023224}, {1, 2, false, 0}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(world.famePoint.NextClaimFamePoint(c.lifetime, c.era, c.withAd), c.points) << c.lifetime;
  }
  EXPECT_TRUE(std::isnan(world.famePoint.NextClaimFamePointWithoutBoost(1, 2, false)));
}

TEST_F(FamePointTest, TheMoneyNeededEarnsExactlyTheFirstPoint) {
  // One point takes 1e15 / 150^2 = 44444444444.4, rounded up.
  EXPECT_EQ(world.RevenueNeededToPrestige(), 44444444445);

  world.lifetimeWorldMoney = 1e13;
  const double needed = world.RevenueNeededToPrestige();
  EXPECT_GE(world.famePoint.NextClaimFamePoint(1e13 + needed, needed, false), 1);
  EXPECT_LT(world.famePoint.NextClaimFamePoint(1e13 + needed - 2, needed - 2, false), 1);

  world.eraMoney = 1e13;
  EXPECT_EQ(world.RevenueNeededToPrestige(), 0);
}

}  // namespace
}  // namespace fm
