/*
 * Drives the top bar through whole games and reads back its texts and icons. The fixture builds on
 * PlayTest, whose helpers raise zones and pay money directly, while the last step of a scenario is
 * usually a real tap. Rewards are followed from the queue, through their flight, to the balance,
 * so those tests depend on how many seconds pass between checks. The remaining tests set mission
 * or frenzy state by hand and let the bar catch up.
 */
#include "presentation/frame/TopHud.h"

#include "engine/text/Format.h"
#include "presentation/SpawnManager.h"
#include "presentation/support/PlayTest.h"
#include "support/Allocations.h"

namespace fm {
namespace {

// The rewards that the tests compare come in two ways: crystals from a mission finished by a tap,
// and money put straight into the queue. Both land later than the call that starts them.
class TopHudTest : public PlayTest {
 protected:
  // Buys the last level of a mission, and leaves its reward in the air.
  void CompleteMission(int crystals) {
    // Reaching this level brings a mission, which must be the one for the first zone, because the
    // steps below raise and tap that zone. The zone then stops one level short of the mission's
    // end, so that the tap buys exactly the level that completes it.
    OpenZones(1, MissionData::minimumBusinessOwned);
    MissionData& mission = World().mission;
    ASSERT_EQ(mission.businessId, 1);
    OpenZones(1, static_cast<int>(mission.missionEnd()) - 1);
    mission.nextRewardType = MissionReward::MRCrystal;
    mission.nextRewardValue = crystals;
    // The price is read after the zone was raised, as it has to match the level about to be
    // bought.
    GiveMoney(World().businessDatas[0]->BuyBusinessPrice_ByNumber(1));
    game->Tap("Business Widget 0/statusUpgradeButton");
  }
  void QueueMoney(double amount) {
    // The money is paid by the callback and not by the call itself. The amount is captured by
    // value because the callback runs after this method has returned.
    Spawner().QueueRewardAnimation(MissionReward::MRGold, amount, [this, amount] { GiveMoney(amount); });
  }
};

TEST_F(TopHudTest, MoneyThatChangesNoTextAllocatesNothingInTheBarOrTheRows) {
  Start();
  OpenZones(3, 50);
  while (cc().cMultiplierType() != MultiplierType::Max) cc().ClickChangeMultiplier();
  // Against a balance of 5e30, another 1e20 is far below the digits on show, so no text changes
  // and the count has to be zero.
  GiveMoney(5e30);
  EXPECT_EQ(CountAllocations([this] { cc().TriggerMoneyChanged(1e20); }), 0);
}

TEST_F(TopHudTest, RewardsFlyOneAfterAnotherAndCountWhenTheyLand) {
  Start();
  EXPECT_FALSE(game->Text("Top HUD/nextMissionText").empty());
  EXPECT_FALSE(game->Shown("Top HUD/missionProgressSlider"));
  const std::int64_t crystals = cc().player.currentCrystal;
  CompleteMission(2500);
  QueueMoney(3e6);
  EXPECT_TRUE(game->Shown("Top HUD/missionProgressSlider"));
  EXPECT_EQ(game->Text("Top HUD/lastMissionRewardText"), "2,500");
  // The crystals are still in the air, so the balance has not moved although the reward is already
  // on show.
  EXPECT_EQ(cc().player.currentCrystal, crystals);
  Shot("main_reward");

  // After one second the crystals have landed and the money is flying. Another 1.2 seconds land
  // the money too, which empties the queue and hides the reward text.
  game->Wait(1);
  EXPECT_EQ(game->Text("Top HUD/crystalText"), Format("{0}", crystals + 2500));
  EXPECT_EQ(game->Text("Top HUD/lastMissionRewardText"), "3.000 million");
  EXPECT_LT(World().currentMoney, 3e6);
  game->Wait(1.2);
  EXPECT_EQ(game->Text("Top HUD/moneyText"), "$3.000 million");
  EXPECT_FALSE(game->Shown("Top HUD/lastMissionRewardText"));
}

TEST_F(TopHudTest, LeavingCreditsRewardsInTheAirAndInTheQueueExactlyOnce) {
  Start();
  const std::int64_t crystals = cc().player.currentCrystal;
  CompleteMission(7);
  QueueMoney(3e6);
  // At this point the crystals are in flight and the money waits behind them. Quitting has to
  // credit both, and the next start must not pay them again.
  Restart();
  EXPECT_EQ(cc().player.currentCrystal, crystals + 7);
  EXPECT_EQ(game->Text("Top HUD/moneyText"), "$3.000 million");

  QueueMoney(1e6);
  game->Away(1);
  // The same for going away without quitting. The three seconds afterwards give a second payment
  // time to appear, which would show 5 million instead of 4.
  game->Wait(3);
  EXPECT_EQ(game->Text("Top HUD/moneyText"), "$4.000 million");
}

TEST_F(TopHudTest, WithoutAMissionTheCardSaysWhatBringsOne) {
  Start();
  const std::string locked = game->Text("Top HUD/nextMissionText");
  EXPECT_EQ(locked, "Reach 3 levels across your zones to get a mission");
  Shot("main_no_mission");
  // A zone of no level is bought with the button that unlocks it.
  const auto buy = [this](int row) {
    const BusinessData& zone = *World().businessDatas.at(static_cast<std::size_t>(row));
    GiveMoney(zone.BuyBusinessPrice_ByNumber(1));
    game->Tap(
        Format("Business Widget {0}/{1}", row, zone.levelNumber > 0 ? "statusUpgradeButton" : "lockedUnlockedButton"));
  };
  while (World().businessDatas[0]->levelNumber < 2) buy(0);
  EXPECT_TRUE(World().mission.noMission());
  EXPECT_EQ(game->Text("Top HUD/nextMissionText"), locked);

  buy(1);
  EXPECT_EQ(World().businessDatas[0]->levelNumber + World().businessDatas[1]->levelNumber, 3);
  EXPECT_FALSE(World().mission.noMission());
  EXPECT_NE(game->Text("Top HUD/nextMissionText"), locked);
}

TEST_F(TopHudTest, ClearingDropsOnlyWhatWaitsAndLaterRewardsStillFly) {
  Start();
  QueueMoney(1);
  QueueMoney(20);
  // Half a second in, the 1 is flying and the 20 still waits. Clearing drops the 20 alone, and the
  // 300 queued later still arrives, so the balance ends at 1 + 300 = 301.
  game->Wait(0.5);
  Spawner().ClearRewardAnimation();
  QueueMoney(300);
  game->Wait(5);
  EXPECT_EQ(World().currentMoney, 301);
}

TEST_F(TopHudTest, TheMissionForAllZonesTicksOffThoseThatAreDone) {
  Start();
  OpenZones(12, 5);
  OpenZones(4, 120);
  // The lowest zone stands at level 5, and 100 more gives the target of 105 expected below.
  // OpenZones never lowers a level, so raising all twelve to 30 leaves the first four at 120. The
  // fourth zone is therefore done with 0 to go, and the fifth still lacks 105 - 30 = 75.
  World().mission.ForceMissionToUpgradeAll(World().businessDatas, 100);
  OpenZones(12, 30);
  EXPECT_EQ(game->Text("Top HUD/nextMissionUpgrAllText"), "Upgrade All Zones x105");
  EXPECT_FALSE(game->Shown("Top HUD/nextMissionText"));
  EXPECT_TRUE(game->Shown("Top HUD/upgrAllIcons[3]/checkmarkIcon"));
  EXPECT_EQ(game->Text("Top HUD/upgrAllIcons[3]"), "0");
  EXPECT_FALSE(game->Shown("Top HUD/upgrAllIcons[4]/checkmarkIcon"));
  EXPECT_EQ(game->Text("Top HUD/upgrAllIcons[4]"), "75");
  Shot("main_mission_all");
}

TEST_F(TopHudTest, TheFrenzyCountdownFollowsItsWindowAndNeverPassesZero) {
  Start();
  PlayerData& player = cc().player;
  // The window opens 5 seconds from now and closes after 10. The first check falls about 1.5
  // seconds in, before it opens, and the second about 7.5 seconds in, while it is open and no
  // countdown is shown.
  player.frenzyModeClaimStartTime = player.GetLocalServerTime() + 5;
  player.frenzyModeClaimDeadline = player.frenzyModeClaimStartTime + 5;
  game->Wait(1.5);
  EXPECT_TRUE(game->Text("Top HUD/frenzyModeTimerText").starts_with("00:0"));
  game->Wait(6);
  EXPECT_FALSE(game->Shown("Top HUD/frenzyModeTimerText"));
  Shot("main_frenzy_ready");
  // Moving both ends back by the same amount keeps the window's length and puts all of it in the
  // past.
  player.frenzyModeClaimStartTime -= FrenzyMode::oneHour;
  player.frenzyModeClaimDeadline -= FrenzyMode::oneHour;
  game->Wait(1.5);
  EXPECT_GT(player.frenzyModeClaimStartTime, player.GetLocalServerTime()) << "a missed window gives way to the next";
  EXPECT_NE(game->Text("Top HUD/frenzyModeTimerText"), "00:00");

  player.StartFrenzyMode();
  game->Wait(1.5);
  Shot("main_frenzy_running");
  // Backdating the start makes the running frenzy old enough to end without waiting it out.
  player.frenzyModeEnabledAt -= FrenzyMode::oneHour;
  game->Wait(1.5);
  EXPECT_FALSE(player.FrenzyModeStarted());
}

}  // namespace
}  // namespace fm
