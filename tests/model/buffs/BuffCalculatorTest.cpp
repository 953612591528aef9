/*
 * Checks how mementos, milestones, fame, permanent boosts and timed buffs are combined into the
 * factors that the rest of the world reads from its caches. Changing levels or calling Recalculate
 * leads to a new calculation, which writes the caches and reports new milestones. The tests set up
 * sources of buffs, trigger the calculation and compare the caches or the notices collected by the
 * fake game.
 */
#include "model/support/WorldTest.h"

namespace fm {
namespace {

using enum BuffType;
using Notices = std::vector<FakeWorldContext::Notice>;
using BuffCalculatorTest = WorldTest;

TEST_F(BuffCalculatorTest, EachTypeFoldsIntoItsOwnFactor) {
  const BusinessData& business = game.Business(1);
  // The addresses are taken once and read after every case, so a recalculation has to write these
  // caches in place. A cache that moved to a new object would leave a dangling pointer here.
  const std::vector<const double*> factors = {&world.flyingItem.flyingItemBoostEffectCache,
                                              &business.profitBoostCache,
                                              &business.profitSpeedCache,
                                              &business.priceDiscountCache,
                                              &world.offlineEarning.offlineEarningEffectBuffCache,
                                              &world.famePoint.fameNextClaimBoostCache,
                                              &world.vipList.owned[0]->reduceVipCooldownCache,
                                              &world.spinWheel.spinwheelCooldownBuffEffectCache,
                                              &world.vipList.rareBoostCache,
                                              &world.vipList.epicBoostCache,
                                              &world.fameItemList.increaseRareRateCache,
                                              &world.fameItemList.increaseEpicRateCache};
  // With two mementos of power 10.
  const std::pair<BuffType, std::vector<double>> cases[] = {
      {IncreaseMoneyFromFlyingItem, {100, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1}},
      {IncreaseProfitAllBusiness, {1, 100, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1}},
      {IncreaseSpeedAllBusiness, {1, 1, 100, 0, 1, 1, 1, 1, 1, 1, 1, 1}},
      {ReduceUpgradeCostAllBusiness, {1, 1, 1, 0.19, 1, 1, 1, 1, 1, 1, 1, 1}},
      {IncreaseOfflineEarning, {1, 1, 1, 0, 100, 1, 1, 1, 1, 1, 1, 1}},
      {IncreaseFamePointOnPrestige, {1, 1, 1, 0, 1, 121, 1, 1, 1, 1, 1, 1}},
      {ReduceCooldownAllVip, {1, 1, 1, 0, 1, 1, 0.81, 1, 1, 1, 1, 1}},
      {ReduceSpinwheelCooldown, {1, 1, 1, 0, 1, 1, 1, 100, 1, 1, 1, 1}},
      {IncreaseSpeedAndProfitAllBusiness, {1, 100, 100, 0, 1, 1, 1, 1, 1, 1, 1, 1}},
      {IncreaseRareVip, {1, 1, 1, 0, 1, 1, 1, 1, 1.21, 1, 1, 1}},
      {IncreaseEpicVip, {1, 1, 1, 0, 1, 1, 1, 1, 1, 1.21, 1, 1}},
      {IncreaseRareFameItem, {1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1.21}},
      {IncreaseEpicFameItem, {1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1.21, 1}},
      // A memento aims at no business.
      {IncreaseProfitOneBusiness, {1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1}},
  };
  for (const auto& [type, expected] : cases) {
    // Drops the mementos of the case before, which would otherwise multiply into this one.
    world.fameItemList.HardReset();
    GiveMemento(type, 10);
    GiveMemento(type, 10);
    game.SetLevels({1});
    for (std::size_t i = 0; i < factors.size(); ++i) {
      EXPECT_NEAR(*factors[i], expected[i], 1e-12) << EnumName(type) << ", factor " << i;
    }
  }
}

TEST_F(BuffCalculatorTest, MilestonesFameAndPermanentBoostsMultiply) {
  world.permanentProfitMultiplier = 7;
  world.permanentSpeedMultiplier = 1.5;
  world.lifetimeWorldFamePoint = 60;
  world.sacrificedWorldFamePoint = 10;
  game.SetLevels({50, 10, 10, 10});

  // The 3 belongs to this business alone; 7 is the permanent boost, and 7, 5 and 2 reach Business
  // 4 as well, although it has no milestone of its own at level 10.
  EXPECT_EQ(game.Business(1).profitBoostCache, 3 * 7 * 5 * 2);
  EXPECT_EQ(game.Business(1).profitSpeedCache, 2 * 1.5);
  EXPECT_EQ(game.Business(1).priceDiscountCache, 0.25);
  EXPECT_EQ(game.Business(4).profitBoostCache, 7 * 5 * 2);
  EXPECT_EQ(game.Business(4).milestoneReachedCache, -1);
  EXPECT_EQ(world.minLevelAllBusiness, 10);
  // The levels are added up: 50 + 10 + 10 + 10.
  EXPECT_EQ(world.allBusinessTotalCount, 80);
}

TEST_F(BuffCalculatorTest, SkipsLeaveTimedBuffsOut) {
  using enum OfflineBuffSource;
  game.SetLevels({1});
  world.vipList.owned[1]->isPurchased = true;
  world.vipList.AssignVipAsManager(1, 1);
  world.vipList.ActivateBuff(1);
  player.StartFrenzyMode();
  player.videoJukebox.OnClickVideoJukebox();

  // The skill gives 9, the frenzy 4 and the advert 2.
  const std::tuple<OfflineBuffSource, OfflineBuffSource, double> cases[] = {
      {None, None, 9 * 4 * 2}, {FromVip, None, 2}, {FromVideoJukebox, None, 9}, {FromVip, FromVideoJukebox, 1}};
  for (const auto& [first, second, profit] : cases) {
    world.buffCalculator.CalculateAndApplyBoost(game, first, second);
    EXPECT_EQ(game.Business(1).profitBoostCache, profit);
  }
}

TEST_F(BuffCalculatorTest, MilestonesAreAnnouncedOnceAndNotAtTheStart) {
  game.SetLevels({10});
  EXPECT_EQ(game.notices, Notices{});

  // One level short for the fourth business keeps the shared milestone, and with it the offer of a
  // hard reset, out of reach.
  game.SetLevels({50, 10, 10, 9});
  EXPECT_EQ(game.hardResetOffers, 0);
  game.SetLevels({50, 10, 10, 10});
  game.Recalculate();
  // A notice holds the business, the milestone before and the one now, where -1 means none yet and
  // business 0 stands for all of them together. The extra Recalculate adds no second notice.
  EXPECT_EQ(game.notices, (Notices{{1, 0, 2}, {2, -1, 0}, {3, -1, 0}, {0, -1, 0}}));
  // Business 1 rose by two steps, from 0 to 2; businesses 2 and 3 and the shared milestone add one
  // each, which makes 5. The milestone met silently at the start is left out.
  EXPECT_EQ(world.milestoneUnlockedThisPlaytime, 5);
  EXPECT_EQ(game.hardResetOffers, 1);
  EXPECT_EQ(world.milestoneCompletePopUp, 1);

  game.notices.clear();
  world.ResetPrestige(false);
  game.Recalculate();
  game.SetLevels({10});
  EXPECT_EQ(game.notices, (Notices{{1, -1, 0}}));
  // The best sum counts that first milestone too: 3 + 1 + 1 + 1 = 6. Reaching it again after the
  // reset is announced but does not raise the best.
  EXPECT_EQ(world.sumMilestoneReachedMax, 6);
}

}  // namespace
}  // namespace fm
