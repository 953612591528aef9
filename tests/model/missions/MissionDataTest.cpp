/*
 * Checks how a mission is chosen, followed and paid. PickNewMissionSpan draws the span and the
 * next reward, FindMinNextMissionAndIncludedMilestone then compares candidates by score, and a
 * completed mission moves its promised reward from the next fields to the last ones. SetLevels and
 * Recalculate drive these steps through the whole game and return true where a mission begins or
 * is completed.
 */
#include <set>

#include "model/support/WorldTest.h"
#include "model/text/TranslationData.h"

namespace fm {
namespace {

class MissionDataTest : public WorldTest {
 protected:
  MissionDataTest() {
    // The expected texts are built from these patterns: the zone name goes into {0} and the number
    // into {1}. Business 1 takes the first name, business 2 the second.
    TranslationData::X().Stage_Mission_Desc = "{0}: {1}";
    TranslationData::X().Zone_Names = "Ducks|Rabbits";
    TranslationData::X().Zone_All = "All";
  }

  MissionData& mission = world.mission;
};

TEST_F(MissionDataTest, TheSpanFollowsTheStageAndTheFame) {
  // The first three rows vary the milestones without fame, the others the fame without milestones.
  // The span does not simply grow: 3 milestones give 15, but 6 give 13. A fame below 1 gives the
  // same span as 1.
  const struct {
    int milestones;
    double fame, span;
  } cases[] = {{2, 0, 10}, {3, 0, 15}, {6, 0, 13},  {0, 0.1, 10}, {0, 1, 10},
               {0, 2, 10}, {0, 8, 12}, {0, 32, 12}, {0, 1024, 15}};
  for (const auto& c : cases) {
    mission.PickNewMissionSpan(c.milestones, 0, c.fame);
    EXPECT_EQ(mission.missionSpan, c.span) << c.milestones << " " << c.fame;
  }
}

TEST_F(MissionDataTest, TheRewardIsMoneyOrCrystalsOfTheStage) {
  std::set<std::pair<MissionReward, double>> rewards;
  // The reward type is random, so the draw is repeated until both types have surely come up. The
  // set drops repeats, and its equality also shows that no other pair appeared.
  for (int i = 0; i < 40; ++i) {
    mission.PickNewMissionSpan(3, 0, 0);
    rewards.emplace(mission.nextRewardType, mission.nextRewardValue);
  }
  EXPECT_EQ(rewards, (decltype(rewards){{MissionReward::MRGold, 8}, {MissionReward::MRCrystal, 9}}));
}

TEST_F(MissionDataTest, TheLowestScoreWinsAndATieStaysWithTheFirst) {
  mission.averageLog = 10;
  mission.PickNewMissionSpan(0, 0, 0);
  // Offers one candidate and returns the business that leads after it. The milestone lies at owned
  // + missing, so the mission is the missing levels.
  const auto offer = [&](int group, double missing, double owned, double price) {
    const auto milestone = MakeMilestone(group, owned + missing, BuffType::Invalid, 0, 0);
    mission.FindMinNextMissionAndIncludedMilestone(group, milestone, owned, price);
    return mission.businessId;
  };
  // A business that is not owned is no candidate, so there is still no leader.
  EXPECT_EQ(offer(1, 1, 0, 1), -1);
  EXPECT_EQ(offer(2, 5, 1, 100), 2);
  EXPECT_EQ(offer(3, 5, 1, 100), 2);
  // Group 0 stands for all businesses and does not take the lead here, although it misses less and
  // costs less than the leader.
  EXPECT_EQ(offer(0, 1, 1, 1), 2);
  // A single missing level loses when its price is far too high.
  EXPECT_EQ(offer(4, 1, 1, 1e7), 2);
  EXPECT_EQ(offer(5, 6, 4, 1), 5);
  EXPECT_EQ(mission.missionStart, 4);
  // The new leader's milestone replaces the old one instead of joining it.
  EXPECT_EQ(mission.milestones.size(), 1u);
}

TEST_F(MissionDataTest, AMissionIsChosenFollowedAndCompleted) {
  EXPECT_FALSE(game.SetLevels({2}));
  EXPECT_TRUE(mission.noMission());

  EXPECT_TRUE(game.SetLevels({5}));
  EXPECT_EQ(mission.lastRewardType, MissionReward::MRNothing);
  // The mission runs from level 5 to 15. At level 9 it has 6 levels left and is (9 - 5) / 10 = 0.4
  // done.
  EXPECT_EQ(mission.nextMissionText, "Ducks: 10");
  // Kept before completion, because the next fields then take the reward of the following mission.
  const auto promised = std::pair(mission.nextRewardType, mission.nextRewardValue);

  EXPECT_FALSE(game.SetLevels({9}));
  EXPECT_EQ(mission.nextMissionText, "Ducks: 6");
  EXPECT_EQ(mission.missionPercent(), 0.4f);

  EXPECT_TRUE(game.SetLevels({15, 9}));
  EXPECT_EQ(std::pair(mission.lastRewardType, mission.lastRewardValue), promised);
  EXPECT_EQ(mission.lastBusinessId, 1);
  EXPECT_EQ(mission.nextMissionText, "Rabbits: 10");
  EXPECT_FALSE(game.Recalculate());
}

TEST_F(MissionDataTest, AMissionAfterAGapPaysNothingForTheGap) {
  // Every milestone of the only business is reached, so rewards are drawn but no mission is found.
  EXPECT_FALSE(game.SetLevels({50}));
  EXPECT_TRUE(game.SetLevels({50, 1}));
  // The reward drawn during the gap belonged to no mission, so it must not be reported as earned.
  EXPECT_EQ(mission.lastRewardType, MissionReward::MRNothing);
}

TEST_F(MissionDataTest, AMissionForAllBusinessesWaitsForTheLowest) {
  game.SetLevels({3, 7, 5, 4});
  // The goal is the lowest level plus the span, 3 + 10 = 13, and all four businesses must reach
  // it. The text shows that goal, not the levels that are left.
  mission.ForceMissionToUpgradeAll(world.businessDatas, 10);
  EXPECT_FALSE(game.SetLevels({13, 13, 12, 13}));
  EXPECT_EQ(mission.nextMissionText, "All: 13");
  EXPECT_TRUE(game.SetLevels({13, 13, 13, 13}));
  EXPECT_EQ(mission.lastBusinessId, 0);
}

}  // namespace
}  // namespace fm
