/*
 * Drives the flying item of a test world through time steps and taps, and checks when it flies and
 * what it pays. A tap draws the next kind from a queue, fills the temporary rewards and starts the
 * wait again.
 */
#include "model/support/WorldTest.h"

namespace fm {
namespace {

using enum FlyingItemQuestType;

class FlyingItemTest : public WorldTest {
 protected:
  FlyingItem& item = world.flyingItem;
};

TEST_F(FlyingItemTest, ItFliesOnceTheTimeIsUpAndTheParkEarnsByItself) {
  game.SetLevels({1});
  item.DoUpdate(20);
  EXPECT_TRUE(item.CanFly());
  EXPECT_FALSE(item.isFlying);

  game.Business(1).SetAutoCollect(true);
  // Two steps follow so that the count below also shows that one flight is counted once.
  item.DoUpdate(1);
  item.DoUpdate(1);
  EXPECT_TRUE(item.isFlying);
  EXPECT_EQ(world.flyingItemGetCount, 1);

  item.OnClickFlyingItemGetReward();
  // The tap restarted the wait, and 19 seconds are one short of the 20 that made it ready at
  // first.
  item.DoUpdate(19);
  EXPECT_FALSE(item.isFlying);
}

TEST_F(FlyingItemTest, EveryPoolHoldsItsShareOfEachKindAndOpensWithPlainMoney) {
  // The second round shows that a used-up pool of 21 is filled again with the same shares, 15 + 5
  // + 1.
  for (int pool = 0; pool < 2; ++pool) {
    std::map<FlyingItemQuestType, int> counts;
    for (int tap = 0; tap < 21; ++tap) {
      item.OnClickFlyingItemGetReward();
      ++counts[item.tempReward->flyingItemQuestType];
      if (tap == 2) {
        EXPECT_EQ(counts[MoneyNoAd], 3);
      }
    }
    EXPECT_EQ(counts, (decltype(counts){{MoneyNoAd, 15}, {MoneyWithAd, 5}, {CrystalShare, 1}}));
  }
}

TEST_F(FlyingItemTest, Rewards) {
  GiveMemento(BuffType::IncreaseMoneyFromFlyingItem, 3);
  game.SetLevels({1});
  item.permanentBonusMultiplier = 10;
  // A fixed queue replaces the random order, so that the three taps below give these kinds in
  // turn.
  item.poolQueue = {MoneyNoAd, MoneyWithAd, CrystalShare};

  // The next level costs 5.
  const double plain = 3 * 5 * 2 * 30 * 1.1;
  // Plain is 990, of which 3 comes from the memento, 30 from randomValue and 1.1 from the bonus of
  // 10 percent. The advert kind pays five times that, 4950. Crystals get the 10 percent but
  // neither the memento nor the random factor: 5 * 1.1 = 5.5.
  for (const double expected : {plain, 5 * plain, 5.5}) {
    item.randomValue = 30;
    item.OnClickFlyingItemGetReward();
    EXPECT_DOUBLE_EQ(item.tempReward->rewardValue, expected);
    EXPECT_DOUBLE_EQ(item.tempRewardCrystal->rewardValue, 5 * plain);
  }
  EXPECT_DOUBLE_EQ(item.BackToDefaultReward(5 * plain), plain);
}

}  // namespace
}  // namespace fm
