/*
 * Plays the spin wheel of a test world and checks its cooldown, the daily limit of 12 plays, the
 * value of its prizes and how often they come up. The fixture moves the engine clock, since the
 * limit depends on the time of day. A play itself does not ask CanSpin, which lets the tests play
 * many times in a row.
 */
#include "model/support/WorldTest.h"

namespace fm {
namespace {

using enum ClawMachineRewardType;

class SpinWheelTest : public WorldTest {
 protected:
  static constexpr int kHour = 3600;

  // The clock starts at noon.
  void UseUpThePlaysAt(int hour) {
    engine.clock->now += (hour - 12) * kHour;
    for (int play = 1; play < 12; ++play) machine.OnClickSpinWheelGetReward();
    EXPECT_EQ(machine.currentTimer, 60);
    machine.OnClickSpinWheelGetReward();
  }

  // In the order of a real return: the buffs first, then the timers.
  void ReturnAfter(int hours) {
    engine.clock->now += hours * kHour;
    game.Recalculate();
    machine.ResumeTimer(hours * kHour);
  }

  SpinWheel& machine = world.spinWheel;
};

TEST_F(SpinWheelTest, ItIsReadyAfterTheCooldownUnlessAPrizeWaits) {
  machine.DoUpdate(29);
  machine.ReduceCooldown(2);
  // The remaining time is brought down to 30, half of the 60 seconds that follow a play.
  EXPECT_EQ(machine.currentTimer, 30);
  EXPECT_FALSE(machine.CanSpin());
  machine.ResumeTimer(500);
  EXPECT_EQ(machine.currentTimer, 0);

  world.lastSpinwheelReward = ClawMachineReward(CMCrystal, 5);
  EXPECT_FALSE(machine.CanSpin());
  // A stored prize worth 0 counts as no prize, so it does not block the wheel.
  world.lastSpinwheelReward->rewardValue = 0;
  EXPECT_FALSE(machine.CheckRewardExists());
  EXPECT_TRUE(machine.CanSpin());
}

TEST_F(SpinWheelTest, YesterdaysPlaysDoNotLockTheNewDay) {
  UseUpThePlaysAt(23);
  EXPECT_EQ(machine.currentTimer, kHour);
  // Two hours after 23:00 it is 1:00 on the next day, so the count starts again and the next play
  // is number 1.
  ReturnAfter(2);
  EXPECT_TRUE(machine.CanSpin());
  machine.OnClickSpinWheelGetReward();
  EXPECT_EQ(world.lastSpinwheelPlayCount, 1);
}

TEST_F(SpinWheelTest, TimeAwayDoesNotOpenItBeforeMidnight) {
  UseUpThePlaysAt(20);
  // From 20:00 the wait is 4 hours; 3 hours away leave one, and recalculating the buffs must not
  // shorten it.
  ReturnAfter(3);
  EXPECT_EQ(machine.currentTimer, kHour);
}

TEST_F(SpinWheelTest, PrizeValues) {
  const struct {
    ClawMachineRewardType type;
    std::vector<float> values;
    double fame, level, expected;
  } cases[] = {{CMCrystal, {4}, 0, 0, 4},        {CMPermaProfit, {0.01f}, 0, 0, 0.1}, {CMPermaSpeed, {0.5}, 0, 0, 0.5},
               {CMCoupon, {2}, 0, 0, 2},         {CMCoupon, {2}, 5.0625, 0, 4},       {CMCoupon, {2}, 10000, 0, 100},
               {CMInGameCash, {3.9f}, 0, 1, 15}, {CMInGameCash, {3}, 0, 0, 1},        {CMEpicCaretaker, {}, 0, 0, 1}};
  for (const auto& c : cases) {
    world.lifetimeWorldFamePoint = c.fame;
    game.Business(1).levelNumber = c.level;
    // A wheel with a single row can draw nothing else, so the prize type is certain.
    const ClawMachineReward prize = SpinWheel(world, {{c.type, 1, c.values}}, *world.wc).OnClickSpinWheelGetReward();
    EXPECT_EQ(prize.clawMachineRewardType, c.type);
    EXPECT_DOUBLE_EQ(prize.rewardValue, c.expected) << EnumName(c.type);
  }
}

TEST_F(SpinWheelTest, PrizesComeUpByTheirWeights) {
  std::map<ClawMachineRewardType, int> counts;
  for (int play = 0; play < 950; ++play) {
    engine.clock->now += 1;
    ++counts[machine.OnClickSpinWheelGetReward().clawMachineRewardType];
  }
  for (const ClawRewardConfig& row : world.clawRewardsConfig) {
    // The expected count is ten for each unit of weight, which fits 950 plays if the weights add
    // up to 95. The tolerance grows with the weight, as frequent prizes scatter more.
    EXPECT_NEAR(counts[row.clawMachineRewardType], row.gachaWeight * 10, 25 + row.gachaWeight)
        << EnumName(row.clawMachineRewardType);
  }
}

}  // namespace
}  // namespace fm
