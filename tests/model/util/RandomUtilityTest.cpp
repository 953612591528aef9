/*
 * Checks the guards for very large numbers, the random draws and the wall-clock readings. A
 * weighted draw repeats within the same second, so the tests step the engine's clock between
 * draws. Outcomes gathers the results in a set, and comparing whole sets catches a value that
 * never comes up as well as one that should not.
 */
#include "model/util/RandomUtility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "model/util/TimeUtility.h"
#include "support/TestEngine.h"

namespace fm {
namespace {

using namespace RandomUtility;

class RandomUtilityTest : public testing::Test {
 protected:
  // Everything that comes up in many draws, a second apart.
  std::set<double> Outcomes(const std::function<double()>& draw) {
    std::set<double> seen;
    // Without the clock's step the draws could repeat one value. The tests expect at most five
    // different values, so with roughly even chances 300 draws practically cannot miss one.
    for (int i = 0; i < 300; ++i, ++engine.clock->now) seen.insert(draw());
    return seen;
  }

  TestEngine engine;
};

TEST(NumericGuards, CapWhatIsNegativeOrNotFinite) {
  EXPECT_EQ(MAX_ALLOWED_INC, 1.7798941929329858e306);
  EXPECT_EQ(MAX_ALLOWED_NUM, 1.762095251003656e308);
  // Negative zero passes because it is not below zero. MAX_ALLOWED_NUM passes too, although it is
  // larger than the value that replaces bad input.
  for (const double bad : {-1.0, std::nan(""), HUGE_VAL, -HUGE_VAL}) EXPECT_EQ(Limit(bad), MAX_ALLOWED_INC);
  for (const double good : {-0.0, 5.0, MAX_ALLOWED_NUM}) EXPECT_EQ(Limit(good), good);

  const struct {
    // 5 - 6 is negative and 1e308 + 1e308 overflows to infinity. Both end at MAX_ALLOWED_NUM, not
    // at the MAX_ALLOWED_INC that Limit gives.
    double value, delta, sum;
  } cases[] = {{5, -5, 0}, {5, -6, MAX_ALLOWED_NUM}, {1e308, 1e308, MAX_ALLOWED_NUM}};
  // Bound by value, because Increment changes its first argument and the table is const.
  for (auto [value, delta, sum] : cases) {
    Increment(value, delta);
    EXPECT_EQ(value, sum);
  }
}

TEST(NumericGuards, OnlyEqualityHasATolerance) {
  EXPECT_FALSE(IsZero(1e-300));
  EXPECT_TRUE(NotZero(1e-300));
  EXPECT_TRUE(IsZero(-0.0f));
  // The tolerance lies between 5e-9 and 2e-8, while IsZero and NotZero compare exactly.
  EXPECT_TRUE(DoubleEqual(1, 1 + 5e-9));
  EXPECT_FALSE(DoubleEqual(1, 1.00000002));
}

TEST_F(RandomUtilityTest, SteppedDrawsReachExactlyTheirValues) {
  // FloatTick can reach its upper end, but IntTick stops before it: 30 to 120 in steps of 30 ends
  // at 90. A step of zero gives the lower end.
  EXPECT_EQ(Outcomes([] { return FloatTick(1, 2, 0.25); }), (std::set<double>{1, 1.25, 1.5, 1.75, 2}));
  EXPECT_EQ(Outcomes([] { return IntTick(30, 120, 30); }), (std::set<double>{30, 60, 90}));
  EXPECT_EQ(Outcomes([] { return FloatTick(3, 9, 0); }), std::set<double>{3});
  EXPECT_EQ(Outcomes([] { return IntTick(3, 9, 0); }), std::set<double>{3});
}

TEST_F(RandomUtilityTest, RewardValuesAreARangeOrAList) {
  // With two values the first is also the step, so {2, 10} gives 2, 4, 6, 8, 10 and {0, 10} stays
  // at 0. In {1, 10, 3} the third is the step, giving 1, 4, 7, 10, whereas {1, 5, 9} is a list to
  // choose from.
  const struct {
    std::vector<float> values;
    std::set<double> outcomes;
  } cases[] = {
      {{}, {0}},
      {{3}, {3}},
      {{2, 10}, {2, 4, 6, 8, 10}},
      {{0, 10}, {0}},
      {{4, 4}, {4}},
      {{1, 10, 3}, {1, 4, 7, 10}},
      {{1, 5, 9}, {1, 5, 9}},
      {{1, 3, 5, 10}, {1, 3, 5, 10}},
  };
  for (const auto& c : cases) EXPECT_EQ(Outcomes([&] { return FloatFromArray(c.values); }), c.outcomes);
}

TEST_F(RandomUtilityTest, AWeightOfZeroIsDrawnOnlyAsTheLastResort) {
  const struct {
    std::vector<int> weights;
    std::set<double> outcomes;
  } cases[] = {{{0, 0, 5}, {2}}, {{1, 0, 1, 0}, {0, 2}}, {{0, 0}, {1}}, {{}, {0}}};
  // With nothing but zeros the last index is drawn, and an empty list gives 0.
  for (const auto& c : cases) {
    EXPECT_EQ(Outcomes([&] { return GachaGetIndexFromProbabilityArray(c.weights); }), c.outcomes);
  }
}

TEST_F(RandomUtilityTest, WeightedDrawsRepeatWithinASecondAndAreUnrelatedAcrossSeconds) {
  const std::vector<int> weights = {3, 1};
  int rare = 0;
  int rareTwiceRunning = 0;
  int previous = 0;
  for (int i = 0; i < 2000; ++i, ++engine.clock->now) {
    const int index = GachaGetIndexFromProbabilityArray(weights);
    ASSERT_EQ(GachaGetIndexFromProbabilityArray(weights), index);
    rare += index;
    // std::exchange stores this draw and returns the one before, so the count rises only when two
    // draws in a row gave index 1.
    rareTwiceRunning += index & std::exchange(previous, index);
  }
  // Weights 3 and 1 give index 1 a quarter of the time, 500 in 2000, and twice running a sixteenth
  // of the time, about 125. Both margins are about three and a half standard deviations. Draws
  // linked from one second to the next would shift the second count even if the first were right.
  EXPECT_NEAR(rare, 500, 70);
  EXPECT_NEAR(rareTwiceRunning, 125, 45);
}

TEST_F(RandomUtilityTest, AShuffleKeepsTheHeadAndMovesAllTheRest) {
  const std::vector<int> ordered = {0, 1, 2, 3, 4};
  const auto firstShuffled = [&] {
    std::vector<int> list = ordered;
    ShuffleArray(list, 2);
    EXPECT_TRUE(list[0] == 0 && list[1] == 1 && std::ranges::is_permutation(list, ordered));
    return list[2];
  };
  // The first shuffled place must also be able to keep its own value, 2.
  EXPECT_EQ(Outcomes(firstShuffled), (std::set<double>{2, 3, 4}));

  std::vector<int> list = ordered;
  // A start past the end leaves the list as it was.
  EXPECT_EQ(ShuffleList(list, 99), ordered);
}

TEST(TimeUtility, ReadsTheLocalWallClock) {
  TestEngine engine;
  engine.clock->now += 0.9;
  engine.clock->utcOffset = -7200;
  // The fraction of 0.9 is dropped, not rounded up.
  EXPECT_EQ(TimeUtility::GetEpochFromCurrentDateTime(), TestEngine::kStartTime - 7200);
  EXPECT_EQ(TimeUtility::CurrentTime(), "1/15/2026 10:00:00 AM");
  // 100000 days are 8,640,000,000 seconds, more than 32 bits hold, so the product has to be formed
  // in a wider type.
  EXPECT_EQ(TimeUtility::GetFutureEpoch_ByCurrentByDay(5, 100000), 8640000005);
}

}  // namespace
}  // namespace fm
