/*
 * Applies each cheat straight to the world or the player, or passes it to the controller's Trigger
 * methods, which take a signed change. Cheats that alter levels, caretakers, the jukebox
 * multiplier or the mission then recalculate the buffs, and the widgets or listeners are told
 * last, so that they see the finished state. Lookups by business id, shop index or tutorial number
 * are checked first and end quietly when nothing matches. The functions keep no state of their
 * own; all of it lives behind the CommandController passed in.
 */
#include "debug/menu/CommandCheat.h"

#include <algorithm>

#include "control/CommandController.h"
#include "control/commands/CommandFlyingItem.h"
#include "control/commands/CommandSpinWheel.h"
#include "control/commands/CommandVip.h"
#include "engine/core/Numeric.h"
#include "framework/KEP.h"
#include "presentation/SpawnManager.h"
#include "presentation/frame/BusinessWidget.h"

namespace fm::CommandCheat {
namespace {

// The row is found by the business's position `idx`, not by its id. A business with no row in the
// list yet is skipped; std::ssize keeps the comparison signed.
void ResetRow(CommandController& cc, const BusinessData& business) {
  const std::vector<Handle<BusinessWidget>>& rows = SpawnManager::Of(cc).businessWidgetsList;
  if (business.idx < std::ssize(rows)) rows[business.idx]->DoReset();
}

}  // namespace

// Levels and money stop at zero here, since the game reads a negative amount as an overflow and turns it into the cap.
void CheatBuyBusiness_ByBusinessIdByNumber(CommandController& cc, int businessId, std::int64_t number) {
  BusinessData* business = cc.World().BusinessDataById(businessId);
  if (!business) return;
  // The change is limited to what is there: at level 10, a request for -25 becomes -10 and leaves
  // 0.
  business->AddLevelNumber(std::max(static_cast<double>(number), -business->levelNumber));
  cc.RecalculateMilestoneAndVipBuffs();
  // Logs the number as requested next to the level that resulted, so a limited request shows up
  // as, say, -25 with level 0.
  cc.LogRefStacktrace("CheatBuyBusiness_ByBusinessIdByNumber",
                      Format("ID: {0}, AddNumber: {1}, Level: {2}", businessId, number, business->levelNumber));
  ResetRow(cc, *business);
}

void CheatUnlockManager_ByBusinessId(CommandController& cc, int businessId) {
  BusinessData* business = cc.World().BusinessDataById(businessId);
  if (!business) return;
  // Set before the hire and independent of it, since GachaVip's outcome is not looked at. The
  // recalculation has to follow both, so that it counts a newly hired caretaker.
  business->SetAutoCollect(true);
  CommandVip::GachaVip(cc, businessId, true);
  cc.RecalculateMilestoneAndVipBuffs();
  cc.LogRefStacktrace("CheatUnlockManager_ByBusinessId",
                      Format("ID: {0}, IsAutoCollected: {1}", businessId, business->isAutoCollected));
  ResetRow(cc, *business);
}

void CheatAddMoney_ByAmount(CommandController& cc, double money) {
  // With 100 in hand, -500 becomes -100; positive amounts pass unchanged.
  cc.TriggerMoneyChanged(std::max(money, -cc.World().currentMoney));
}

void CheatResetMoney(CommandController& cc) {
  cc.TriggerMoneyChanged(-cc.World().currentMoney);
}

void CheatIncreaseFamePoint_ByFamePoint(CommandController& cc, double n) {
  cc.TriggerFamePointChanged(n);
}

// The same call as the increase, with the sign turned: 30 takes 30 points away, and a negative
// argument would add points.
void CheatIncreaseSacrificedFamePoint_ByFamePoint(CommandController& cc, double fp) {
  cc.TriggerFamePointChanged(-fp);
}

void CheatResetFamePoint(CommandController& cc) {
  cc.TriggerFamePointChanged(-cc.World().CurrentFamePoint());
}

void CheatAddCrystal_ByNumber(CommandController& cc, double number) {
  cc.TriggerCrystalChanged(CrystalSource::DEBUG, number);
}

void CheatResetCrystal(CommandController& cc) {
  // Crystals are counted in 64-bit integers, where negating the lowest value would overflow; the
  // saturating subtraction gives the highest value instead. A balance of 250 yields -250.
  CheatAddCrystal_ByNumber(cc, static_cast<double>(SaturatingSubtract<std::int64_t>(0, cc.player.currentCrystal)));
}

void CheatAddOfflineTime_ByEpoch(CommandController& cc, std::int64_t delta) {
  cc.World().offlineTime = delta;
}

void CheatBuyBoosterItem_ByIndex(CommandController& cc, int index) {
  const std::vector<BoosterItemConfig>& shop = cc.World().boosterItemConfigsShop;
  // The check must come before `&shop[index]`, as the vector does not check its index. The pointer
  // passed on refers to the world's own shop entry, not to a copy.
  if (index < 0 || index >= std::ssize(shop)) return;
  cc.TriggerBoosterItemInventoryChanged(&shop[index], BoosterItemActionType::ActionAdd, 0);
}

void CheatSpinTheWheel(CommandController& cc) {
  CommandSpinWheel::GiveRewardSpinWheel(cc);
}

void CheatSpinWheelResetCooldown(CommandController& cc) {
  cc.World().spinWheel.ResetCooldown();
}

void CheatSpinWheelZeroCooldown(CommandController& cc) {
  cc.World().spinWheel.ZeroCooldown();
}

void CheatSpinWheelZeroPlay(CommandController& cc) {
  cc.World().spinWheel.ZeroPlayToday();
}

void CheatSpinWheelLastPlay(CommandController& cc) {
  cc.World().spinWheel.LastPlayToday();
}

void CheatClickFlyingItem(CommandController& cc) {
  // The reward is taken before the pop-up is opened, so the pop-up comes after the result exists.
  cc.World().flyingItem.OnClickFlyingItemGetReward();
  CommandFlyingItem::ShowFlyingItemRewardPopUp(cc);
}

void CheatWatchVideoJukebox(CommandController& cc) {
  cc.player.videoJukebox.OnClickVideoJukebox();
  cc.RecalculateMilestoneAndVipBuffs();
}

void CheatExtendVideoJukebox(CommandController& cc) {
  cc.player.videoJukebox.OnClickExtendVideoJukebox();
}

void CheatAddRemainingTimerVideoJukebox(CommandController& cc, int dur) {
  // A negative duration shortens the timer, which is what the menu's default does.
  cc.player.videoJukebox.remainingTimer += dur;
}

void CheatResetVideoJukebox(CommandController& cc) {
  // The advert count belongs to the player, but its refill value comes from the current world's
  // configuration. The jukebox is reset before the recalculation, which would otherwise still
  // count the old multiplier, and the page is redrawn last.
  cc.player.adsToWatchLeft = cc.World().wc->adsConfig.adMultiplierMax;
  cc.player.videoJukebox.DoReset();
  cc.RecalculateMilestoneAndVipBuffs();
  cc.spawnManager->ResetVideoJukeboxPage();
}

void CheatCraftFameItem_ByTargetSlot(CommandController& cc, int targetSlot) {
  cc.World().fameItemList.CraftFameItem(targetSlot, false);
  cc.spawnManager->RefreshFameItemPanel();
}

void CheatOpenFameItemSlot(CommandController& cc) {
  cc.World().fameItemList.ExpandSlot(1);
  cc.spawnManager->RefreshFameItemPanel();
}

void CheatAllVipAddTimer(CommandController& cc, int n) {
  cc.World().vipList.AddTimer(static_cast<float>(n));
}

void CheatTriggerTutorial(CommandController& cc, int idx) {
  const auto point = static_cast<TutorialPoint>(idx);
  // The cast accepts any int, so membership is tested afterwards. Tutorials_Max is tested by name
  // because, as an enumerator, it may pass the membership test without being a tutorial to show.
  if (IsEnumMember(point) && point != TutorialPoint::Tutorials_Max) cc.spawnManager->ShowTutorialPopUp(point);
}

void CheatSetTutorialFlags(CommandController& cc, int val) {
  // Every tutorial entry gets the same value; single tutorials cannot be set from here.
  std::ranges::fill(cc.player.tutorialState, val);
}

void CheatForceMissionToUpgradeAll(CommandController& cc, int num) {
  cc.World().mission.ForceMissionToUpgradeAll(cc.World().businessDatas, num);
  cc.RecalculateMilestoneAndVipBuffs();
  // Raised last, so that listeners find the new mission and the recalculated buffs in place.
  cc.OnMissionChanged.Invoke();
}

}  // namespace fm::CommandCheat
