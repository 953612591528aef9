/*
 * Follows milestones from the level that earns them to the toast, the rows of the statistics page
 * and the trophies pop up. Levels are taken from the config through Ducks and LevelOf instead of
 * being written out, so the tests keep up with changed thresholds. Toasts pass through
 * MilestoneBuffQueue, which some tests fill and empty by hand and others feed by opening zones.
 * The last test covers the other two tabs, statistics and leaderboard.
 */
#include "engine/text/Format.h"
#include "model/text/EnumTranslator.h"
#include "presentation/SpawnManager.h"
#include "presentation/bonus/MilestoneBuffQueue.h"
#include "presentation/support/PlayTest.h"

namespace fm {
namespace {

std::string OnPage(const std::string& name) {
  return "Milestone Statistics Page/" + name;
}

std::string InPopUp(const std::string& name) {
  return "Business Milestones Popup/" + name;
}

class MilestonesTest : public PlayTest {
 protected:
  void SetUp() override { Start(); }

  const std::vector<BusinessMilestoneConfig>& Ducks() const { return World().MilestonesByBusinessId(1); }
  // The milestone is an index from 0, so LevelOf(0) is the level of the first one. An index past
  // the list throws.
  int LevelOf(int milestone) const { return static_cast<int>(Ducks().at(milestone).unlockCount); }

  // Counts up from index 0 and stops at the first one not shown, so it gives 0 when there is none.
  int Count(const std::string& path) {
    int count = 0;
    while (game->Shown(Format("{0}[{1}]", path, count))) ++count;
    return count;
  }
};

TEST_F(MilestonesTest, BuyingTheLevelShowsAToastThatGoesByItself) {
  // One level short, so that a single upgrade reaches the first milestone.
  OpenZones(1, LevelOf(0) - 1);
  GiveMoney(1e6);
  game->Tap("Business Widget 0/statusUpgradeButton");
  EXPECT_EQ(game->Text("Milestone Buff/buffLabel1"), "Duck Pond " + EnumTranslator::X(Ducks()[0]));
  Shot("toast");
  game->Wait(1.5);
  EXPECT_FALSE(game->Shown("Milestone Buff"));
}

TEST_F(MilestonesTest, ToastsOfOneBuffMergeAtTheBackOfTheQueue) {
  // The test needs this pattern in the config: the first and third share a buff, and the second
  // differs.
  ASSERT_EQ(Ducks()[0].buffType, Ducks()[2].buffType);
  ASSERT_NE(Ducks()[0].buffType, Ducks()[1].buffType);
  MilestoneBuffQueue& queue = *Spawner().milestoneBuffQueue;
  // Covers the first three milestones of zone 1. The third merges with the first and the result
  // goes behind the second, which is the order expected below.
  queue.Enqueue(1, -1, 2);
  queue.Enqueue(0, -1, 0);

  BusinessMilestoneConfig merged = Ducks()[2];
  // Merged powers multiply, so 2 and 3 would make 6.
  merged.buffPower *= Ducks()[0].buffPower;
  const auto toast = [](const char* name, const IBuff& buff) {
    return Format("<size=76%><color=#F89700FF>{0}</color></size>\n{1}", name, EnumTranslator::X(buff));
  };
  EXPECT_EQ(queue.DequeueText(), toast("Duck Pond", Ducks()[1]));
  EXPECT_EQ(queue.DequeueText(), toast("Duck Pond", merged));
  EXPECT_EQ(queue.DequeueText(), toast("All Zones", World().MilestonesByBusinessId(0)[0]));
  EXPECT_FALSE(queue.Dequeue());
}

TEST_F(MilestonesTest, TheToastOfEveryMilestoneAtOnceStillFits) {
  MilestoneBuffQueue& queue = *Spawner().milestoneBuffQueue;
  for (const auto& [id, milestones] : World().milestoneDictByBusiness) {
    queue.Enqueue(id, -1, static_cast<int>(milestones.size()));
  }
  // Forty looks 0.2 apart follow the toasts for 8 seconds.
  for (int look = 0; look < 40; ++look) {
    game->Wait(0.2);
    Shot("toast_merged");
  }
}

TEST_F(MilestonesTest, ABurstUsesBothLabelsAndARenovationDropsTheRest) {
  // Six zones reach their first milestone together, which is more than one label can show.
  OpenZones(6, LevelOf(0));
  game->WaitUntil([&] { return game->Shown("Milestone Buff/buffLabel2"); }, 2, "the second toast");
  EXPECT_FALSE(Spawner().milestoneBuffQueue->Dequeue());
  Shot("toast-burst");

  cc().ResetPrestigeCurrentWorld(false, false);
  game->Wait(1.5);
  EXPECT_FALSE(game->Shown("Milestone Buff"));
}

TEST_F(MilestonesTest, RowsShowTheWayToTheNextMilestoneAndOpenTheTrophies) {
  game->Tap("Bottom HUD/buttons[1]");
  Shot("badges-empty");
  // One level past the third milestone, so three are reached and the row counts towards index 3.
  // With thresholds of 50 and 100 it would read 51/100.
  const int level = LevelOf(2) + 1;
  OpenZones(1, level);
  const std::string row = OnPage("Business Stat Widget 1");
  EXPECT_EQ(game->Text(row + "/leftText"), "3");
  EXPECT_EQ(game->Text(row + "/rightText"), "4");
  EXPECT_EQ(game->Text(row + "/centerText"), Format("{0}/{1}", level, LevelOf(3)));
  EXPECT_EQ(game->Text(row + "/boostText"), EnumTranslator::X(Ducks()[3]));
  EXPECT_EQ(game->Text(OnPage("totalMilestoneLabel")), Format("3/{0}", World().milestoneConfigs.size()));

  game->Tap(row);
  EXPECT_EQ(Count(InPopUp("targetLabel")), std::ssize(Ducks()));
  EXPECT_EQ(Count(InPopUp("achievedNoIcon")), 3);
  Shot("trophies");
  game->Tap(InPopUp("Milestone Popup 3"));
  EXPECT_EQ(game->Text(InPopUp("descriptionText")), "Duck Pond " + EnumTranslator::X(Ducks()[3]));
  Shot("trophies-selected");
  game->Tap(InPopUp("closeButton"));

  // A shorter list hides the surplus, and forgets the selection.
  const std::vector<BusinessMilestoneConfig>& all = World().MilestonesByBusinessId(0);
  game->Tap(OnPage("allBusiness"));
  EXPECT_EQ(Count(InPopUp("targetLabel")), std::ssize(all));
  // One open zone earns none of the milestones for all zones.
  EXPECT_EQ(Count(InPopUp("achievedNoIcon")), 0);
  EXPECT_EQ(game->Text(InPopUp("milestoneText")), "");
  game->Tap(InPopUp("Milestone Popup 0"));
  EXPECT_EQ(game->Text(InPopUp("descriptionText")), EnumTranslator::X(all[0]));
  Shot("trophies-all");
}

TEST_F(MilestonesTest, AFinishedZoneHasNoNextAndAWorldChangeReusesTheRows) {
  options.size = {1080, 2340};
  // SetUp has already started a game, so it takes a second start with the new size set.
  Start();
  OpenZones(12, 333);
  // Lifts zone 1 to its last milestone, after which its row has nothing left to aim for.
  OpenZones(1, LevelOf(static_cast<int>(Ducks().size()) - 1));
  // Makes the page handle a world change before the rows are counted. Rows added again instead of
  // reused would raise the count, which should be one per business plus the one for all.
  cc().OnWorldChanged.Invoke();
  game->Tap("Bottom HUD/buttons[1]");
  EXPECT_EQ(Count(OnPage("businessNameText")), std::ssize(World().businessDatas) + 1);
  EXPECT_EQ(game->Text(OnPage("Business Stat Widget 1/boostText")), "");
  EXPECT_TRUE(game->Shown(OnPage("Business Stat Widget 1/completeIcon")));
  Shot("badges-full");

  game->Tap(OnPage("Business Stat Widget 12"));
  EXPECT_EQ(cc().player.userOpenMilestoneDetail, 1);
  EXPECT_EQ(game->Text(InPopUp("headerText")), "Elephant Springs badges");
  Shot("trophies-late");
}

TEST_F(MilestonesTest, StatisticsFollowTheMoneyAndTheLeaderboardIsMarkedAsSamples) {
  game->Tap("Bottom HUD/buttons[1]");
  GiveMoney(4);
  game->Tap(OnPage("statisticsInactiveButton"));
  EXPECT_EQ(game->Text(OnPage("availableCashText")), "$4");
  EXPECT_FALSE(game->Shown(OnPage("milestonePanel")));
  Shot("statistics-empty");

  GiveMoney(999.999e15);
  // Spending lowers only the cash: 999.999 - 997.999 leaves 2.000, while the lifetime revenue
  // stays at 999.999. The first 4 dollars are too few to show.
  GiveMoney(-997.999e15);
  EXPECT_EQ(game->Text(OnPage("availableCashText")), "$2.000 quadrillion");
  EXPECT_EQ(game->Text(OnPage("revenueLifetimeText")), "$999.999 quadrillion");

  game->Tap(OnPage("leaderboardInactiveButton"));
  EXPECT_TRUE(game->Shown(OnPage("sampleText")));
  EXPECT_EQ(Count(OnPage("rankText")), 11);
  // Every second row has the other background, so 11 rows make 5.
  EXPECT_EQ(Count(OnPage("altBackgroundImage")), 5);
  Shot("leaderboard");

  cc().TriggerFamePointChanged(5e12);
  cc().TriggerFamePointChanged(-2e12);
  game->Tap(OnPage("statisticsInactiveButton"));
  // The gained text is what remains after spending, 5 - 2 = 3 trillion.
  EXPECT_EQ(game->Text(OnPage("fameGainedText")), "3.000 trillion");
  EXPECT_EQ(game->Text(OnPage("fameSpentText")), "2.000 trillion");
  // The statistics tab was tapped twice in this test, once before the leaderboard and once after
  // it.
  EXPECT_EQ(cc().player.userOpenStatisticTab, 2);
  Shot("statistics-full");
}

}  // namespace
}  // namespace fm
