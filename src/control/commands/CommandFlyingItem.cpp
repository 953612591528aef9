/*
 * Pays out the flying item that the player has caught. A catch comes first and opens the popup,
 * whose buttons then pay from the reward held in the world's flyingItem. The kind of that reward
 * decides what closing, watching an advert or sharing gives, and paying with crystals draws on a
 * separate reward. Counters in the world's data record which way the player went.
 */
#include "control/commands/CommandFlyingItem.h"

#include "control/CommandController.h"
#include "control/Screen.h"
#include "control/commands/Advert.h"
#include "engine/core/Numeric.h"
#include "engine/text/Format.h"
#include "services/ads/AdsHandler.h"
#include "services/analytics/TrackingHandler.h"

namespace fm::CommandFlyingItem {

namespace {

using enum FlyingItemQuestType;

// The value of the item caught last, if it is of that kind.
std::optional<double> Caught(CommandController& cc, FlyingItemQuestType kind) {
  const std::optional<FlyingItemRewardTuple>& reward = cc.World().flyingItem.tempReward;
  if (!reward || reward->flyingItemQuestType != kind) return std::nullopt;
  return reward->rewardValue;
}

}  // namespace

bool IsFlyingItemCanBeShown(CommandController& cc) {
  return cc.World().flyingItem.CanFly();
}

void ClickFlyingItem(CommandController& cc) {
  PlayerWorldData& world = cc.World();
  // Asked again at the click, since the item may have been shown on an earlier answer.
  if (!world.flyingItem.CanFly()) return;
  CountUp(world.flyingItemCatchCount);
  // Has to come before the popup opens, because the popup's buttons pay from the caught reward.
  world.flyingItem.OnClickFlyingItemGetReward();
  ShowFlyingItemRewardPopUp(cc);
}

void ShowFlyingItemRewardPopUp(CommandController& cc) {
  cc.spawnManager->ShowFlyingItemRewardPopUp();
}

double CalculateFlyingItemDefaultReward(CommandController& cc) {
  // For this kind the held value is already multiplied, so it is turned back into the plain
  // amount. The other two kinds hold their plain value; an item that asks for a rating, or no item
  // at all, gives 0.
  if (const auto multiplied = Caught(cc, MoneyWithAd)) return cc.World().flyingItem.BackToDefaultReward(*multiplied);
  if (const auto money = Caught(cc, MoneyNoAd)) return *money;
  return Caught(cc, CrystalShare).value_or(0);
}

void ClickFlyingItemRewardAcceptCloseButton(CommandController& cc) {
  PlayerWorldData& world = cc.World();
  const std::optional<FlyingItemRewardTuple>& reward = world.flyingItem.tempReward;
  if (!reward) return;

  switch (reward->flyingItemQuestType) {
    case CrystalShare:
    // Closing pays nothing for these two; the crystals of the first come from
    // ClickFlyingItemRewardShare.
    case RateApp: return;
    case MoneyWithAd:
      // The condition picks the counter itself, not a copy, so CountUp changes the chosen field.
      CountUp(cc.Ads().IsAdsAvailable(AdsType::RewardedVideo) ? world.flyingItemVideoAvailableCollectNoVideo
                                                              : world.flyingItemVideoNotAvailableCollect);
      return cc.TriggerMoneyChanged(CalculateFlyingItemDefaultReward(cc));
    case MoneyNoAd:
      CountUp(world.flyingItemCrystalCollectNoCrystal);
      return cc.TriggerMoneyChanged(reward->rewardValue);
  }
  // Each case above returns, so only a kind that the switch does not list gets here.
  cc.LogRefCritical("ClickFlyingItemRewardAcceptCloseButton",
                    Format("Unrecognized RewardType: {0}", reward->PrintReward()));
}

bool FlyingItemCanPayCrystal(CommandController& cc) {
  return cc.HasCrystals(cc.World().wc->ufoConfig.ufoDoubleCrystalCost);
}

void ClickFlyingItemRewardCrystalPay(CommandController& cc) {
  PlayerWorldData& world = cc.World();
  // Both taps are counted before the checks, so a tap with too few crystals counts as well.
  CountUp(world.flyingItemCrystalTap);
  CountUp(world.flyingItemCrystalTapCrystalButton);
  if (!FlyingItemCanPayCrystal(cc)) return cc.LogRefStacktrace("ClickFlyingItemRewardCrystalPay", "Not enough crystal");
  // Tested before the charge, so no crystals are taken when there is no reward to pay for them.
  if (!world.flyingItem.tempRewardCrystal) return;

  const int cost = world.wc->ufoConfig.ufoDoubleCrystalCost;
  cc.TriggerCrystalChanged(CrystalSource::FlyingItemRewardMultiplierWithCrystal, -static_cast<double>(cost));
  cc.TriggerMoneyChanged(world.flyingItem.tempRewardCrystal->rewardValue);
  cc.Tracking().TrackVirtualItem(TrackingType::FlyingItemRewardMultiplier, cost, 1);
}

void ClickFlyingItemRewardWatchVideo(CommandController& cc) {
  CountUp(cc.World().flyingItemVideoGet);
  CountUp(cc.World().flyingItemVideoAvailableTapWatchVideoButton);
  // The item was caught: without the advert's reward it still pays its plain reward.
  WatchAdvertOrSettle(
      cc, VideoAdsSource::FlyingItem,
      [&cc] {
        CountUp(cc.World().flyingItemVideoAvailableWatch);
        GiveFlyingItemRewardWatchVideo(cc);
      },
      [&cc] {
        // Pays the plain amount, and only for the advert kind; any other kind gets nothing here.
        if (Caught(cc, MoneyWithAd)) cc.TriggerMoneyChanged(CalculateFlyingItemDefaultReward(cc));
      });
}

void GiveFlyingItemRewardWatchVideo(CommandController& cc) {
  const std::optional<double> money = Caught(cc, MoneyWithAd);
  if (!money) return;
  // The booster comes on top of a value that is already multiplied: 300 with a booster of 2 pays
  // 600, and with 1 it stays 300.
  cc.TriggerMoneyChanged(*money * cc.player.adsMultiplierBooster);
  cc.spawnManager->HideFlyingItemRewardPopUp();
}

void ClickFlyingItemRewardShare(CommandController& cc) {
  // Empty unless the caught item is the kind that is shared for crystals, so sharing any other
  // pays nothing.
  const std::optional<double> crystals = Caught(cc, CrystalShare);
  if (crystals) cc.TriggerCrystalChanged(CrystalSource::FlyingItemShareReward, *crystals);
}

}  // namespace fm::CommandFlyingItem
