/*
 * Sells boosters for crystals and uses up those in stock. A purchase takes the price, then either
 * hands a special caretaker to CommandVip or adds the item to the world's stock, where the same
 * call can consume it at once. Consuming works out the effect, applies it through the controller
 * and removes the item only if the effect was recognised. Shop and stock are separate lists, so a
 * position in one means nothing in the other.
 */
#include "control/commands/CommandBoosterItem.h"

#include "control/CommandController.h"
#include "control/commands/CommandVip.h"
#include "engine/core/Numeric.h"
#include "framework/KEP.h"
#include "model/text/EnumTranslator.h"
#include "services/analytics/TrackingHandler.h"

namespace fm::CommandBoosterItem {

namespace {

// Points into the vector, so the result holds only until that list changes. An index outside the
// list, negative ones included, gives null.
const BoosterItemConfig* ItemAt(const std::vector<BoosterItemConfig>& items, int index) {
  return index >= 0 && index < std::ssize(items) ? &items[static_cast<std::size_t>(index)] : nullptr;
}

// There is only one of each special caretaker.
bool IsSoldOut(const PlayerWorldData& world, const BoosterItemConfig& item) {
  if (item.boosterItemType != BoosterItemType::Caretaker) return false;
  const std::shared_ptr<VipData> vip = world.vipList.getVipData_ByBooster(item.boosterType);
  // A caretaker without a record in this world counts as sold out, so no crystals are taken for
  // one that could not be handed over.
  return !vip || vip->isPurchased;
}

// The result tells the caller whether the item may leave the stock. A type that the switch does
// not list is logged and gives false, which keeps the item.
bool Apply(CommandController& cc, const BoosterItemEffectTuple& effect) {
  using enum BoosterItemType;
  switch (effect.boosterItemType) {
    case TimeWarp: cc.TriggerMoneyChanged(effect.effectValue); return true;
    case VipCooldown: CommandVip::ResetVipCooldown(cc); return true;
    // Nothing to apply: BuyBoosterItem hands a caretaker over at the purchase and does not stock
    // it.
    case Caretaker: return true;
    case AdWatchBoost: cc.TriggerAdMultiplierBooster(SaturatingCast<int>(effect.effectValue)); return true;
    case PermanentEarningMultiplier: cc.TriggerAddPermaProfit(effect.effectValue); return true;
    case PermanentSpeedMultiplier: cc.TriggerAddPermaSpeed(effect.effectValue); return true;
  }
  cc.LogRefCritical("ClickBoosterItemToConsume", Format("Unrecognized EffectType: {0}", effect.PrintReward()));
  return false;
}

// What using the item would give, without counting as a use.
BoosterItemEffectTuple Preview(const PlayerWorldData& world, const BoosterItemConfig& item) {
  const bool warp = item.boosterItemType == BoosterItemType::TimeWarp;
  // A time warp is worth an amount that follows from the present earnings; for the other types the
  // configured power is the value itself.
  return {item.boosterItemType, warp ? item.GetValueTimeWrap(world.TotalEarningEstimated()) : item.boosterPower};
}

std::string StatusHead(const CommandController& cc) {
  return Format("Current Crystal: {0}\nList Item: ", cc.player.currentCrystal);
}

}  // namespace

bool CanBuyBoosterItem(CommandController& cc, int idx) {
  const PlayerWorldData& world = cc.World();
  const BoosterItemConfig* item = ItemAt(world.boosterItemConfigsShop, idx);
  // While the world has no estimated earnings, nothing in the shop can be bought, whatever its
  // type.
  if (!item || world.TotalEarningEstimated() == 0) return false;
  if (!cc.HasCrystals(item->boosterPrice) || IsSoldOut(world, *item)) return false;
  // The advert boost is on offer only while the multiplier is 1, which leaves rewards unchanged.
  return item->boosterItemType != BoosterItemType::AdWatchBoost || cc.player.adsMultiplierBooster == 1;
}

bool BuyBoosterItem(CommandController& cc, int index, bool consume) {
  PlayerWorldData& world = cc.World();
  const BoosterItemConfig* item = ItemAt(world.boosterItemConfigsShop, index);
  if (!item || IsSoldOut(world, *item)) return false;
  if (!cc.HasCrystals(item->boosterPrice)) {
    cc.LogRefStacktrace("BuyBoosterItem",
                        Format("Not enough crystal: {0} for {1}", cc.player.currentCrystal, item->boosterPrice));
    return false;
  }

  // Nothing below gives the crystals back, so all the checks that can refuse the purchase stand
  // above this point.
  CountUp(cc.player.buyBoosterOrderCount);
  cc.TriggerCrystalChanged(CrystalSource::PurchaseBooster,
                           EnumTranslator::XTrackingPurpose(item->boosterType, item->boosterPower),
                           -item->boosterPrice);
  if (item->boosterItemType == BoosterItemType::Caretaker) {
    CommandVip::BuyPremiumVip(cc, item->boosterType);
  } else {
    // Read before the item is added: with 3 items in stock the new one goes to position 3, which
    // the consume call below needs.
    const int place = static_cast<int>(world.ownedBoosterItems.size());
    cc.TriggerBoosterItemInventoryChanged(item, BoosterItemActionType::ActionAdd, 0);
    // The item pointer goes into the shop list, so a change to the stock does not disturb it.
    cc.Tracking().TrackVirtualItem(EnumTranslator::ToTrackingTypeEnum(item->boosterType),
                                   SaturatingCast<int>(item->boosterPrice), 1);
    if (consume) ClickBoosterItemToConsume(cc, place);
  }
  cc.OnBoosterPurchased.Invoke();
  return true;
}

void ClickBoosterItemToConsume(CommandController& cc, int index) {
  PlayerWorldData& world = cc.World();
  const BoosterItemConfig* item = ItemAt(world.ownedBoosterItems, index);
  if (!item) return KEP::Trace("Trying to access invalid booster items index: {0}", index);

  const BoosterItemEffectTuple effect =
      item->ClickConsumeBoosterItem(world, world.TotalEarningEstimated(), world.lifetimeWorldMoney);
  world.TrackBoosterCollect(item->boosterType);
  // The removal comes last because the item pointer goes into the very list that it changes.
  if (Apply(cc, effect)) cc.TriggerBoosterItemInventoryChanged(nullptr, BoosterItemActionType::ActionConsume, index);
}

bool InvalidBoosterItemIndex(CommandController& cc, int index) {
  return !ItemAt(cc.World().ownedBoosterItems, index);
}

std::string GetBoosterItemShopStatus(CommandController& cc) {
  std::string text = StatusHead(cc);
  int index = 0;
  for (const BoosterItemConfig& item : cc.World().boosterItemConfigsShop) {
    text += Format("\n{0}: {1}", index++, item.PrintStatus());
  }
  return text;
}

std::string GetBoosterItemInventoryStatus(CommandController& cc) {
  const PlayerWorldData& world = cc.World();
  std::string text = StatusHead(cc);
  int index = 0;
  for (const BoosterItemConfig& item : world.ownedBoosterItems) {
    text += Format("\n{0}: {1} {2}", index++, item.PrintStatus(), Preview(world, item).PrintReward());
  }
  return world.ownedBoosterItems.empty() ? text + "Empty" : text;
}

}  // namespace fm::CommandBoosterItem
