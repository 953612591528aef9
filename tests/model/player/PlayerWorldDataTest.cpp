/*
 * Checks the world as a whole: its lookups, its sums, the three kinds of reset, the time away and
 * the reported texts. The reset tests start from PlayAnEra and compare what is cleared with what
 * stays. The last test runs the timers of a busy game and requires that they allocate no memory.
 */
#include "engine/text/Strings.h"
#include "model/support/WorldTest.h"
#include "support/Allocations.h"

namespace fm {
namespace {

class PlayerWorldDataTest : public WorldTest {
 protected:
  // Gives each part that a reset may touch a value other than its default, so that a kept value
  // can be told from a cleared one. The levels come first, because Hire and the later values build
  // on a park that is owned.
  void PlayAnEra() {
    game.SetLevels({30, 12});
    Hire(1);
    world.fameItemList.CraftFameItem(0, false);
    world.currentMoney = 500;
    world.eraMoney = world.lifetimeWorldMoney = 1e15;
    world.lifetimeWorldFamePoint = 40;
    world.spinWheel.currentTimer = 17;
    world.spinWheel.permanentBonusMultiplier = 10;
  }
};

TEST_F(PlayerWorldDataTest, MilestonesAreGroupedAndSorted) {
  std::vector<std::tuple<double, double, double>> steps;
  for (const auto& row : world.MilestonesByBusinessId(1)) {
    steps.emplace_back(row.unlockCount, row.prevUnlockCount, row.unlockCountDelta);
  }
  // The steps are the count, the one before it and the difference, so 25 follows 10 with 15.
  EXPECT_EQ(steps, (decltype(steps){{10, 0, 10}, {25, 10, 15}, {50, 25, 25}}));

  EXPECT_FALSE(world.CurrentMilestoneDataByBusiness(1));
  game.SetLevels({30});
  // The current milestone is the last one reached: 30 lies between 25 and 50.
  EXPECT_EQ(world.CurrentMilestoneDataByBusiness(1)->unlockCount, 25);

  // A known business without milestones is no error. Only the two lookups of the unknown id 77 are
  // reported, and only in a debug build.
  EXPECT_TRUE(world.MilestonesByBusinessId(4).empty());
  EXPECT_TRUE(engine.errors.empty());
  EXPECT_TRUE(world.MilestonesByBusinessId(77).empty());
  EXPECT_EQ(world.BusinessDataById(77), nullptr);
  EXPECT_EQ(engine.errors.size(), kDebugBuild ? 2u : 0u);
}

TEST_F(PlayerWorldDataTest, SumsCountOnlyWhatIsOwned) {
  game.SetLevels({2, 1});
  game.Business(2).SetAutoCollect(true);
  // Business 3 collects by itself but is not owned, so it must add nothing to the sums.
  game.Business(3).SetAutoCollect(true);
  EXPECT_EQ(world.TotalEarning(), 20);
  // The estimate also counts business 1, which does not collect by itself and is missing from the
  // 20 above.
  EXPECT_EQ(world.TotalEarningEstimated(), 22);
  EXPECT_EQ(world.NextUpgradeCostEstimated(),
            game.Business(1).BuyBusinessPrice_ByNumber(1) + game.Business(2).BuyBusinessPrice_ByNumber(1));
  EXPECT_EQ(world.TotalBusinessOwned(), 2);
}

TEST_F(PlayerWorldDataTest, ARenovationEndsTheEraAndKeepsWhatIsPermanent) {
  PlayAnEra();
  // The era equals the lifetime at 1e15, which is worth 150 points.
  EXPECT_EQ(world.ResetPrestige(false), 150);

  EXPECT_EQ(world.TotalBusinessOwned(), 0);
  // Neither sum can be negative, so a total of 0 means that both were cleared.
  EXPECT_EQ(world.currentMoney + world.eraMoney, 0);
  EXPECT_EQ(world.vipList.numberOfVip(), 0);
  EXPECT_EQ(world.GetGachaCost(), 1000);
  EXPECT_TRUE(world.mission.noMission());
  EXPECT_EQ(world.spinWheel.permanentBonusMultiplier, 0);

  EXPECT_EQ(world.totalWorldRebirth, 1);
  // Business 1 at level 30 has passed 10 and 25, and business 2 at level 12 has passed one. The
  // era's count moves into the lifetime count.
  EXPECT_EQ(world.sumMilestoneReachedLifetime, 3);
  EXPECT_EQ(world.lifetimeWorldMoney, 1e15);
  // The wheel keeps its timer but loses its bonus, so it is reset only in part.
  EXPECT_EQ(world.spinWheel.currentTimer, 17);
  EXPECT_EQ(world.fameItemList.OwnedCount(), 1);
}

TEST_F(PlayerWorldDataTest, ABoughtRenovationLeavesTheParkStanding) {
  PlayAnEra();
  // Pays the same points and starts a new era, but the businesses and the money in hand stay.
  EXPECT_EQ(world.ResetPrestigeWithCrystal(false), 150);
  EXPECT_EQ(world.eraMoney, 0);
  EXPECT_EQ(world.currentMoney, 500);
  EXPECT_EQ(world.TotalBusinessOwned(), 2);
  EXPECT_EQ(world.totalWorldRebirth, 1);
}

TEST_F(PlayerWorldDataTest, AHardResetAlsoTakesFameAndMementos) {
  PlayAnEra();
  // Also clears what a renovation keeps: the lifetime sums, the fame, the mementos and the number
  // of renovations.
  world.DoHardReset();
  EXPECT_EQ(world.TotalBusinessOwned(), 0);
  EXPECT_EQ(world.CurrentFamePoint(), 0);
  EXPECT_EQ(world.currentMoney + world.eraMoney + world.lifetimeWorldMoney, 0);
  EXPECT_EQ(world.fameItemList.OwnedCount(), 0);
  EXPECT_EQ(world.sumMilestoneReachedLifetime, 0);
  EXPECT_EQ(world.totalWorldRebirth, 0);
}

TEST_F(PlayerWorldDataTest, TimeAwayGoesOnlyToRunningCycles) {
  // A timer above 0 means a cycle is running. Business 2 has not started, but it collects by
  // itself and so gets the time too.
  game.Business(1).currentTimer = 0.5;
  game.Business(2).SetAutoCollect(true);
  // A negative time, as after a clock change, must not turn a timer back.
  world.ResumeTimer(-10);
  world.ResumeTimer(3600);
  EXPECT_EQ(game.Business(1).currentTimer, 3600.5);
  EXPECT_EQ(game.Business(2).currentTimer, 3600);
  EXPECT_EQ(game.Business(3).currentTimer, 0);
}

TEST_F(PlayerWorldDataTest, UserPropertiesDescribeTheWorld) {
  world.wc->world = "Park";
  PlayAnEra();
  world.flyingItemVideoAvailableWatch = 6;
  for (int i = 0; i < 3; ++i) world.TrackBoosterTapped(BoosterType::TimeWarp1);
  world.TrackBoosterTapped(BoosterType::TimeWarp4);
  world.TrackBoosterCollect(BoosterType::Total);

  // The keys carry the world's name in lower case. A business without a caretaker reports -1 and
  // an empty slot reports "null".
  const TextMap properties = player.GetAllWorldUserProperties();
  const TextMap expected = {{"user.park.fameCurrent", "40 "},
                            {"user.park.lifetimeUnlockMilestone", "3"},
                            {"user.ui.park.booster.TimeWarp.tap", "1"},
                            {"user.ui.park.booster.Caretaker.collect", "0"},
                            {"user.park.flyingItemVideoAvailableTapWatch", "6"},
                            {"user.park.specialCaretaker", "2"},
                            {"user.park.levelBusiness1", "30"},
                            {"user.park.milestoneBusiness1", "2"},
                            {"user.park.caretakerAssignBusiness1", "2"},
                            {"user.park.caretakerAssignBusiness2", "-1"},
                            {"user.park.milestoneBusinessAll", "0"},
                            {"user.park.memento.slot1", world.fameItemList.fameItems[0]->name},
                            {"user.park.memento.slot3", "null"}};
  for (const auto& [key, value] : expected) {
    // Stops the test on a missing key, because the next line dereferences what Find returns.
    ASSERT_TRUE(properties.Contains(key)) << key;
    EXPECT_EQ(*properties.Find(key), value) << key;
  }
  // The fixed keys, five for each type of booster, four for each business and one for each slot.
  EXPECT_EQ(properties.size(), 75u + 5 * 6 + 4 * 4 + 3);
}

TEST_F(PlayerWorldDataTest, StatusTextsHaveNoPlaceholderLeft) {
  PlayAnEra();
  // Some of the texts describe a running state or take the last caretaker, so the game must be
  // under way.
  player.StartFrenzyMode();
  for (const std::string& text :
       {world.PrintStatistics(), game.Business(1).PrintStatus(500, MultiplierType::Max),
        world.famePoint.PrintStatus(1e15, 1e15, 0, 0, 1, 0, 0, 1), world.offlineEarning.PrintStatus(1, 60),
        world.mission.DebugInfo(game), world.vipList.owned.back()->LogText(), world.fameItemList.PrintStatus(1, 2, 3),
        world.fameItemList.PrintPoolConfigs(), world.spinWheel.PrintStatus(1), world.flyingItem.PrintStatus(1),
        player.videoJukebox.PrintStatus(), player.frenzyMode.PrintStatus()}) {
    // A text that still contains {0} to {9} was formatted with too few arguments.
    for (char digit = '0'; digit <= '9'; ++digit)
      EXPECT_FALSE(Strings::Contains(text, std::string{'{', digit})) << text;
  }
}

TEST_F(PlayerWorldDataTest, AFixedStepAllocatesNothing) {
  // Setting up a game must allocate. If this counted 0, the counter would not be working and the 0
  // at the end would prove nothing.
  ASSERT_GT(CountAllocations([&] { PlayAnEra(); }), 0);
  game.Business(1).SetAutoCollect(true);
  // The buff and the jukebox are started so that their timers really run in the steps below.
  world.vipList.ActivateBuff(1);
  player.videoJukebox.OnClickVideoJukebox();

  // Built before the count, so that wrapping the lambda is not counted as part of the steps.
  const Action steps = [&] {
    for (int step = 0; step < 1500; ++step) {
      for (const auto& business : world.businessDatas) business->UpdateTimerCollectMoney(Engine::kFixedStep);
      world.vipList.UpdateTimers(Engine::kFixedStep);
      world.spinWheel.DoUpdate(Engine::kFixedStep);
      world.flyingItem.DoUpdate(Engine::kFixedStep);
      player.videoJukebox.DoUpdate(Engine::kFixedStep);
    }
  };
  EXPECT_EQ(CountAllocations(steps), 0);
}

}  // namespace
}  // namespace fm
