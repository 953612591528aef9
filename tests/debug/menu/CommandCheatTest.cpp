/*
 * Runs the debug cheats against a started game and checks what each leaves in the player's data.
 * The first test is a table: a macro turns a cheat and the condition expected after it into a row
 * that holds both as text and as lambdas, and the rows run in order on a single game. The second
 * passes ids and indexes that match nothing, and compares the player's data as JSON before and
 * after.
 */
#include "debug/menu/CommandCheat.h"

#include <algorithm>

#include "control/screen/PopUpInstance.h"
#include "presentation/support/PlayTest.h"

namespace fm {
namespace {

using namespace CommandCheat;
using CommandCheatTest = PlayTest;

// One game goes through the rows in order, and no time passes, so each starts from what those above it left.
TEST_F(CommandCheatTest, EachCheatMakesItsChange) {
  Start();
  CommandController& c = cc();
  PlayerData& player = c.player;
  PlayerWorldData& world = World();
  // These are references into the live data, so a condition evaluated later sees what the rows
  // before it have changed.
  const BusinessData& first = *world.businessDatas.at(0);
  const BusinessData& third = *world.businessDatas.at(2);
  const VideoJukebox& jukebox = player.videoJukebox;
  const FameItemList& mementos = world.fameItemList;
  // A copy, unlike the references around it: a later row opens a slot and expects this number plus
  // one.
  const int slots = mementos.openSlot;
  const auto onTop = [](std::string_view title) {
    // The empty check has to come first, since back() on an empty stack is undefined.
    return !PopUpInstance::Stack().empty() && PopUpInstance::Stack().back().title == title;
  };

  // The two texts serve only the failure message, and the two functions do the work. The lambdas
  // capture the locals above by reference, so rows must not outlive this test body.
  struct Row {
    const char* cheat;
    Action run;
    const char* expectation;
    std::function<bool()> holds;
  };
// clang-format off
#define ROW(cheat, expectation) Row{#cheat, [&] { cheat; }, #expectation, [&] { return expectation; }}
  // Sums carry over, so a new row has to leave them intact or the rows after it need new numbers.
  // Money goes from 500 to 0 on the reset, while lifetimeMoney stays at 500, and taking 1 more
  // leaves it at 0. Fame starts with 40 and loses 13 to give 27; sacrificing -2 raises the
  // lifetime total to 42, so 42 less 13 leaves 29, and the crafted item costs none of it.
  const Row rows[] = {
      ROW(CheatAddMoney_ByAmount(c, 500), world.currentMoney == 500),
      ROW(CheatBuyBusiness_ByBusinessIdByNumber(c, first.id, 10),
          first.levelNumber == 10 && first.milestoneReachedCache == 0 && world.currentMoney == 500),
      ROW(CheatUnlockManager_ByBusinessId(c, first.id),
          world.vipList.ActiveVipByBusiness(first.id) && world.currentMoney == 500 && player.vipAssignOrderCount == 0),
      ROW(CheatUnlockManager_ByBusinessId(c, third.id), third.isAutoCollected && world.vipList.numberOfVip() == 1),
      ROW(CheatAllVipAddTimer(c, -30), world.vipList.ActiveVipByBusiness(first.id)->timer == 30),
      ROW(CheatResetMoney(c), world.currentMoney == 0 && player.lifetimeMoney == 500),
      ROW(CheatAddMoney_ByAmount(c, -1), world.currentMoney == 0),

      ROW(CheatIncreaseFamePoint_ByFamePoint(c, 40), world.CurrentFamePoint() == 40),
      ROW(CheatIncreaseSacrificedFamePoint_ByFamePoint(c, 13), world.CurrentFamePoint() == 27),
      ROW(CheatIncreaseSacrificedFamePoint_ByFamePoint(c, -2), player.lifetimeFamePoint == 42),
      ROW(CheatCraftFameItem_ByTargetSlot(c, 0),
          mementos.OwnedCount() == 1 && mementos.realGachaNumber == 1 && world.CurrentFamePoint() == 29),
      ROW(CheatResetFamePoint(c), world.CurrentFamePoint() == 0 && player.lifetimeFamePoint == 42),

      ROW(CheatResetCrystal(c), player.currentCrystal == 0),
      ROW(CheatAddCrystal_ByNumber(c, 70), player.currentCrystal == 70 && player.crystalGainOrderCount == 0),
      ROW(CheatOpenFameItemSlot(c), mementos.openSlot == slots + 1 && player.currentCrystal == 70),
      ROW(CheatBuyBoosterItem_ByIndex(c, 1),
          world.ownedBoosterItems.at(0).boosterType == world.boosterItemConfigsShop.at(1).boosterType &&
          player.currentCrystal == 70),
      ROW(CheatResetCrystal(c), player.currentCrystal == 0 && player.lifetimeCrystal == 0),

      ROW(CheatAddOfflineTime_ByEpoch(c, 10), world.offlineTime == 10),
      ROW(CheatAddOfflineTime_ByEpoch(c, 10), world.offlineTime == 10),

      ROW(CheatWatchVideoJukebox(c), jukebox.remainingTimer == jukebox.buffDuration),
      ROW(CheatExtendVideoJukebox(c), jukebox.remainingTimer == 2 * jukebox.buffDuration),
      ROW(CheatResetVideoJukebox(c),
          !jukebox.IsActive() && player.adsToWatchLeft == world.wc->adsConfig.adMultiplierMax),
      ROW(CheatAddRemainingTimerVideoJukebox(c, -3600), jukebox.remainingTimer == -3600),

      ROW(CheatForceMissionToUpgradeAll(c, 5), world.mission.businessId == 0 && world.mission.missionEnd() == 5),
      ROW(CheatBuyBusiness_ByBusinessIdByNumber(c, first.id, -99), first.levelNumber == 0),

      ROW(CheatSpinWheelZeroCooldown(c), world.spinWheel.CanSpin()),
      ROW(CheatSpinWheelResetCooldown(c), world.spinWheel.currentTimer == world.spinWheel.CurrentCooldown()),
      ROW(CheatSpinWheelLastPlay(c), world.lastSpinwheelPlayCount > 1),
      ROW(CheatSpinWheelZeroPlay(c), world.lastSpinwheelPlayCount == 0),
      ROW(CheatSpinTheWheel(c), world.lastSpinwheelReward && world.lastSpinwheelPlayCount == 1),

      ROW(CheatClickFlyingItem(c), onTop("FlyingItemRewardPopUp") && world.flyingItemCatchCount == 0),
      ROW(CheatSetTutorialFlags(c, 0), std::ranges::max(player.tutorialState) == 0),
      ROW(CheatTriggerTutorial(c, 9), onTop("TutorialPopUp") && player.tutorialState.at(9) == 1),
      ROW(CheatSetTutorialFlags(c, 2), std::ranges::min(player.tutorialState) == 2),
  };
#undef ROW
  // clang-format on
  for (const Row& row : rows) {
    // Each condition is checked right after its own cheat, because the next row may already undo
    // it.
    row.run();
    // A failure does not stop the loop. Later rows build on the failed one, so the first message
    // is the one to read.
    EXPECT_TRUE(row.holds()) << "after " << row.cheat << ": " << row.expectation;
  }
}

TEST_F(CommandCheatTest, WhatDoesNotExistChangesNothing) {
  Start();
  // Taken after Start, so it holds the state that the wrong ids must leave alone. It covers what
  // ToJson writes.
  const std::string before = ToJson(cc().player);
  // The extremes of int would expose index arithmetic that overflows, and -1 and 99 fall on either
  // side of the tables. Zero is left out because it is a valid slot, as the first test shows.
  for (const int nothing : {std::numeric_limits<int>::min(), -1, 99, std::numeric_limits<int>::max()}) {
    CheatBuyBusiness_ByBusinessIdByNumber(cc(), nothing, 1);
    CheatUnlockManager_ByBusinessId(cc(), nothing);
    CheatCraftFameItem_ByTargetSlot(cc(), nothing);
    CheatBuyBoosterItem_ByIndex(cc(), nothing);
    CheatTriggerTutorial(cc(), nothing);
  }
  // This enumerator is a bound and not a tutorial, so it has to be refused like the numbers above.
  CheatTriggerTutorial(cc(), static_cast<int>(TutorialPoint::Tutorials_Max));
  EXPECT_EQ(ToJson(cc().player), before);
  EXPECT_TRUE(PopUpInstance::Stack().empty());
  // Wrong ids must be reported and not just ignored. The exchange empties the list as it reads it.
  EXPECT_FALSE(std::exchange(errors, {}).empty());
}

}  // namespace
}  // namespace fm
