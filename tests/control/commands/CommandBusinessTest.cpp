/*
 * Buys levels and zones through the business commands and checks the money, levels and events that
 * result. The tests put levels and money straight into the park after Start and then click as a
 * player would. Zone 1 can be bought from the start, and zone 2 only once zone 1 is open.
 */
#include "control/commands/CommandBusiness.h"

#include <algorithm>
#include "control/support/TestGame.h"

namespace fm {
namespace {

using namespace CommandBusiness;
using BusinessTest = GameTest;

TEST_F(BusinessTest, TheFirstZoneIsOneFreeLevelWhateverTheMultiplier) {
  Start();
  Cc().cMultiplierType() = MultiplierType::Hundred;
  EXPECT_TRUE(CanBusinessBeBought(Cc(), 1));
  EXPECT_EQ(BuyBusinessPriceById(Cc(), 1), 0);

  ClickBuyBusiness(Cc(), 1);
  EXPECT_EQ(Zone(1).levelNumber, 1);
  EXPECT_EQ(World().currentMoney, 0);
  EXPECT_FALSE(CanBusinessBeBought(Cc(), 1));

  game.Wait(3);
  EXPECT_EQ(World().currentMoney, 1) << "the first cycle starts by itself, and no other";
  ClickFeedBusiness(Cc(), 1);
  game.Wait(3);
  EXPECT_EQ(World().currentMoney, 2);
}

TEST_F(BusinessTest, BuysWhatTheMultiplierSaysOrNothing) {
  using enum MultiplierType;
  Start();
  const struct {
    MultiplierType multiplier;
    double money, levels, left;
  } cases[] = {{One, 8, 1, 0},       {One, 7.9, 0, 7.9}, {Ten, 8200, 10, 16},
               {Ten, 8000, 0, 8000}, {Max, 60, 3, 4},    {Max, 7, 0, 7}};
  // Zone 1's next levels cost 8, 16, 32 and so on. Sixty buys three for 56 and leaves 4; ten cost
  // 8 * 1023 = 8184, so 8200 leaves 16 and 8000 buys none rather than a few.
  for (const auto& [multiplier, money, levels, left] : cases) {
    SCOPED_TRACE(money);
    SetLevel(1, 1);
    Cc().cMultiplierType() = multiplier;
    World().currentMoney = money;
    EXPECT_EQ(CanBusinessBeBought(Cc(), 1), levels > 0);
    ClickBuyBusiness(Cc(), 1);
    EXPECT_EQ(Zone(1).levelNumber, 1 + levels);
    EXPECT_DOUBLE_EQ(World().currentMoney, left);
  }
}

TEST_F(BusinessTest, ZonesOpenInOrderAndOnlyTheOpeningIsReported) {
  Start();
  World().currentMoney = 900;
  for (const int id : {2, 0, -3, 99}) ClickBuyBusiness(Cc(), id);
  EXPECT_EQ(World().TotalBusinessOwned(), 0);
  EXPECT_FALSE(CanBusinessBeBought(Cc(), 2));

  SetLevel(1, 1);
  ClickBuyBusiness(Cc(), 2);
  EXPECT_EQ(TakeEvents(), Texts{"player.buyBusiness"});
  // A mark that shows whether adding a level restarts the running cycle; it must not.
  Zone(2).currentTimer = 1;
  ClickBuyBusiness(Cc(), 2);
  EXPECT_EQ(World().currentMoney, 600);
  EXPECT_EQ(Zone(2).currentTimer, 1);
  EXPECT_EQ(std::ranges::count(TakeEvents(), "player.buyBusiness"), 0);
}

TEST_F(BusinessTest, MilestoneProgressRunsFromOneToTheNext) {
  Start();
  const auto& milestones = World().MilestonesByBusinessId(1);
  const double first = milestones[0].unlockCount;
  const std::pair<double, float> cases[] = {{first / 2, 0.5f},
                                            {first, 0},
                                            {first + (milestones[1].unlockCount - first) / 4, 0.25f},
                                            {milestones.back().unlockCount + 3, 3}};
  // Progress is the part of the way from the last milestone reached to the next, so reaching one
  // resets it to 0.
  for (const auto& [level, progress] : cases) {
    SetLevel(1, level);
    EXPECT_FLOAT_EQ(GetMilestoneSliderValueByBusinessId(Cc(), 1), progress);
  }
  // The zone is still at the last case's level, past the final milestone, so there is no next one
  // to return.
  EXPECT_EQ(CurrentMilestoneData(Cc(), 1, 0), &milestones.back());
  EXPECT_EQ(CurrentMilestoneData(Cc(), 1, 1), nullptr);
}

}  // namespace
}  // namespace fm
