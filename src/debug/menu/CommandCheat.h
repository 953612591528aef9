// Changes to the game without the price, the advert or the wait that the player's own commands ask for. An id or an
// index that does not exist changes nothing.
#pragma once

#include <cstdint>

namespace fm {

class CommandController;

namespace CommandCheat {

// A negative number takes levels away, down to none.
void CheatBuyBusiness_ByBusinessIdByNumber(CommandController& cc, int businessId, std::int64_t number);
// The business runs by itself from now on, even where the hire is refused.
void CheatUnlockManager_ByBusinessId(CommandController& cc, int businessId);

// A negative amount takes money away, down to none.
void CheatAddMoney_ByAmount(CommandController& cc, double money);
void CheatResetMoney(CommandController& cc);

void CheatIncreaseFamePoint_ByFamePoint(CommandController& cc, double n);
void CheatIncreaseSacrificedFamePoint_ByFamePoint(CommandController& cc, double fp);
void CheatResetFamePoint(CommandController& cc);

void CheatAddCrystal_ByNumber(CommandController& cc, double number);
void CheatResetCrystal(CommandController& cc);

// Replaces the time away that waits to be collected.
void CheatAddOfflineTime_ByEpoch(CommandController& cc, std::int64_t delta);
// `index` is a position in the world's shop.
void CheatBuyBoosterItem_ByIndex(CommandController& cc, int index);

void CheatSpinTheWheel(CommandController& cc);
void CheatSpinWheelResetCooldown(CommandController& cc);
void CheatSpinWheelZeroCooldown(CommandController& cc);
void CheatSpinWheelZeroPlay(CommandController& cc);
// Leaves one play for today.
void CheatSpinWheelLastPlay(CommandController& cc);

void CheatClickFlyingItem(CommandController& cc);

void CheatWatchVideoJukebox(CommandController& cc);
void CheatExtendVideoJukebox(CommandController& cc);
void CheatAddRemainingTimerVideoJukebox(CommandController& cc, int dur);
// Ends the multiplier, and refills the day's adverts.
void CheatResetVideoJukebox(CommandController& cc);

// Free, but it raises the price of the next craft.
void CheatCraftFameItem_ByTargetSlot(CommandController& cc, int targetSlot);
void CheatOpenFameItemSlot(CommandController& cc);

// Gives every caretaker `n` more seconds in its present state.
void CheatAllVipAddTimer(CommandController& cc, int n);

// `idx` is a TutorialPoint, which need not be due.
void CheatTriggerTutorial(CommandController& cc, int idx);
void CheatSetTutorialFlags(CommandController& cc, int val);

// The mission becomes taking every business `num` levels above the lowest.
void CheatForceMissionToUpgradeAll(CommandController& cc, int num);

}  // namespace CommandCheat
}  // namespace fm
