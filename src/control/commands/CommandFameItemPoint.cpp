/*
 * Spends fame points on mementos and resets the world to earn more. ClickCraftFameItem either goes
 * straight to CraftFameItem or passes it to a warning popup as a callback, and ReplaceFameItem
 * settles a redraw. Renovations end in ResetPrestigeCurrentWorld, whose flags say whether crystals
 * paid for it and whether an advert adds its bonus. Crafting and replacing both have the buffs
 * worked out again before the panel is refreshed.
 */
#include "control/commands/CommandFameItemPoint.h"

#include <cmath>

#include "control/CommandController.h"
#include "control/Screen.h"
#include "control/commands/Advert.h"
#include "engine/core/Numeric.h"
#include "services/analytics/TrackingHandler.h"

namespace fm::CommandFameItemPoint {

namespace {

// The effect is a percentage: 50 gives 1 + 50 / 100 = 1.5.
double ProfitFactor(const PlayerWorldData& world, double famePoints) {
  return 1 + world.famePoint.FinalFamePointEffect(famePoints) / 100;
}

// Tests the crystals itself, since an advert may have run since the button was offered. If they
// are short, there is neither a charge nor a reset.
void RenovateWithCrystals(CommandController& cc, bool withAds) {
  const int cost = cc.World().wc->extraConfig.prestigeCrystalCost;
  if (!cc.HasCrystals(cost)) return;
  cc.TriggerCrystalChanged(CrystalSource::PrestigeWithCrystal, -static_cast<double>(cost));
  cc.ResetPrestigeCurrentWorld(true, withAds);
  cc.Tracking().TrackVirtualItem(TrackingType::PrestigeWithCrystal, cost, 1);
}

}  // namespace

std::shared_ptr<FameItemData> ClickCraftFameItem(CommandController& cc, int slotNumber, Action callbackOnSuccess) {
  const PlayerWorldData& world = cc.World();
  const double cost = world.FameItemCraftCost();
  if (world.CurrentFamePoint() < cost) return nullptr;

  const double ratio = cost / world.CurrentFamePoint();
  const float warnAbove = static_cast<float>(world.wc->extraConfig.warningCraftFameItemUseFamePointThreshold) / 100;
  // With a threshold of 50, a cost of 30 out of 100 points gives 0.3 against 0.5 and crafts at
  // once, while a cost of 60 asks first. The negated comparison also covers a free craft with no
  // points: 0 / 0 is not a number, so it crafts without a warning.
  if (!(ratio > warnAbove)) return CraftFameItem(cc, slotNumber, callbackOnSuccess, false);

  // The callback can run after this function has returned, so it copies the slot and the action;
  // the controller is held by reference and must outlive the popup. CraftFameItem tests the points
  // again, as they may have changed by then.
  ShowWarningCraftFameItemPopUp(cc, cost, ratio, [&cc, slotNumber, callbackOnSuccess] {
    const std::shared_ptr<FameItemData> memento = CraftFameItem(cc, slotNumber, callbackOnSuccess, false);
    if (memento) cc.spawnManager->ShowFameItemRerollOffer(slotNumber, memento);
  });
  return nullptr;
}

void ShowWarningCraftFameItemPopUp(CommandController& cc, double cost, double costRatio, Action callbackOnSuccess) {
  cc.spawnManager->ShowCraftFameItemWarning(cost, costRatio, std::move(callbackOnSuccess));
}

std::shared_ptr<FameItemData> CraftFameItem(CommandController& cc, int slotNumber, const Action& callbackOnSuccess,
                                            bool cheat) {
  PlayerWorldData& world = cc.World();
  const double cost = world.FameItemCraftCost();
  if (!cheat && world.CurrentFamePoint() < cost) return nullptr;

  // Decided before the draw, which may move the next free slot. If that slot is 3, a craft in slot
  // 1 is a redraw and one in slot 3 is new.
  const bool redraw = slotNumber < world.fameItemList.FindNextSlot();
  // Counted before the draw, which takes the memento's id from it.
  int& crafts = cc.player.fameItemCraftOrderCount;
  // Kept so that a failed draw can restore the exact count, whatever CountUp did to it.
  const int craftsBefore = crafts;
  CountUp(crafts);
  const std::shared_ptr<FameItemData> memento = world.fameItemList.CraftFameItem(slotNumber, cheat);
  if (!memento) {
    crafts = craftsBefore;
    return nullptr;
  }
  // Charged only once there is a memento, so a failed draw costs no points.
  if (!cheat) cc.TriggerFamePointChanged(-cost);
  cc.RecalculateMilestoneAndVipBuffs();

  cc.spawnManager->RefreshFameItemPanel();
  if (callbackOnSuccess) callbackOnSuccess();
  if (redraw) {
    cc.Tracking().TrackSwrvePlayerRerollMemento(*memento, crafts, cost);
  } else {
    cc.Tracking().TrackSwrvePlayerCraftMemento(*memento, crafts, cost);
  }
  return memento;
}

void ReplaceFameItem(CommandController& cc, bool replace) {
  cc.World().fameItemList.ReplaceFameItem(replace);
  // Runs for either answer, so the buffs match the mementos that are kept.
  cc.RecalculateMilestoneAndVipBuffs();
  cc.spawnManager->RefreshFameItemPanel();
  cc.spawnManager->SelectFameItem(-1);
}

void BuyFameItemSlot(CommandController& cc) {
  FameItemList& mementos = cc.World().fameItemList;
  // Read before the slot is added, so the charge and the tracked amount are for the same slot.
  const double cost = mementos.ExpandSlotCost();
  if (!cc.HasCrystals(cost) || mementos.openSlot >= cc.World().wc->extraConfig.fameItemMaxSlot) return;

  cc.TriggerCrystalChanged(CrystalSource::PurchaseFameItemSlot, -cost);
  mementos.ExpandSlot(1);
  cc.Tracking().TrackVirtualItem(TrackingType::FameItemSlot, SaturatingCast<int>(cost), 1);
}

double GetNextClaimFamePoint(CommandController& cc) {
  const PlayerWorldData& world = cc.World();
  return world.famePoint.NextClaimFamePoint(world.lifetimeWorldMoney, world.eraMoney, false);
}

double GetFinalFamePointEffectiveness(CommandController& cc) {
  return cc.World().famePoint.FinalFamePointEffect(cc.World().CurrentFamePoint());
}

double GetProfitSpeedBeforePrestige(CommandController& cc) {
  return ProfitFactor(cc.World(), cc.World().CurrentFamePoint());
}

double GetProfitSpeedAfterPrestige(CommandController& cc) {
  // The claim is added to the points before the effect is worked out. Adding two separate effects
  // would be right only if the effect grew evenly with the points.
  return ProfitFactor(cc.World(), cc.World().CurrentFamePoint() + GetNextClaimFamePoint(cc));
}

bool CanPrestige(CommandController& cc) {
  // A claim of 0.9 is refused; it takes at least one whole point.
  return GetNextClaimFamePoint(cc) >= 1;
}

bool CanPrestigeWithCrystal(CommandController& cc) {
  return cc.HasCrystals(cc.World().wc->extraConfig.prestigeCrystalCost) && CanPrestige(cc);
}

void ShowPrestigeConfirmationPopUp(CommandController& cc) {
  cc.spawnManager->ShowPrestigeConfirmationPopUp();
}

void ShowPrestigeAdConfirmationPopUp(CommandController& cc, bool isCrystal) {
  cc.spawnManager->ShowPrestigeAdConfirmationPopUp(isCrystal);
}

void ClickTakePointCrystalButton(CommandController& cc) {
  ShowPrestigeAdConfirmationPopUp(cc, true);
}

void ClickRenovateButton(CommandController& cc) {
  ShowPrestigeAdConfirmationPopUp(cc, false);
}

void ShowCannotPrestigePopup(CommandController& cc) {
  cc.spawnManager->ShowPrestigeRequirementPopUp(cc.World().RevenueNeededToPrestige());
}

void ClickPrestige(CommandController& cc) {
  cc.ResetPrestigeCurrentWorld(false, false);
}

// Closing the advert early runs neither callback, so the world is not reset.
void ClickPrestigeWithAd(CommandController& cc) {
  WatchAdvert(
      cc, VideoAdsSource::PrestigeExtra, [&cc] { cc.ResetPrestigeCurrentWorld(false, true); },
      [&cc] { ClickPrestige(cc); });
}

void ClickPrestigeWithCrystal(CommandController& cc) {
  RenovateWithCrystals(cc, false);
}

// The crystals are taken inside the callbacks, so an advert closed early costs none.
void ClickPrestigeWithCrystalAd(CommandController& cc) {
  WatchAdvert(
      cc, VideoAdsSource::PrestigeExtra, [&cc] { RenovateWithCrystals(cc, true); },
      [&cc] { ClickPrestigeWithCrystal(cc); });
}

std::string PrintFamePointStatus(CommandController& cc) {
  const PlayerWorldData& world = cc.World();
  const std::vector<BusinessSkinConfig>& skins = world.businessSkinConfigs;
  // The cast comes before the addition: an id of -1 wraps round to 0 and selects the first skin.
  const auto next = static_cast<std::size_t>(world.maxUnlockedSkinId) + 1;
  // A notation of 6 stands for 10 to the power 6, or 1,000,000. Past the last skin, 1 is used
  // instead.
  const double nextSkinNeeds = next < skins.size() ? std::pow(10.0, skins[next].notation) : 1;
  return world.famePoint.PrintStatus(world.lifetimeWorldMoney, world.eraMoney, world.sacrificedWorldFamePoint,
                                     world.activeSkinId, world.TotalUnlockedSkinNumber(), world.maxClaimedFamePoint,
                                     world.CurrentFamePoint(), nextSkinNeeds);
}

}  // namespace fm::CommandFameItemPoint
