#include "simulate/SimulatedPlayer.h"

#include <algorithm>
#include <cmath>

#include "control/CommandController.h"
#include "control/commands/CommandBoosterItem.h"
#include "control/commands/CommandBusiness.h"
#include "control/commands/CommandFameItemPoint.h"
#include "control/commands/CommandFlyingItem.h"
#include "control/commands/CommandOfflineEarning.h"
#include "control/commands/CommandVip.h"

namespace fm {

namespace {

// The longest that the player saves up for anything, in seconds.
constexpr double kPatience = 45;
// A renovation must multiply the fame earned so far by this, and leave this many seconds to rebuild the park.
constexpr double kRenovationGain = 2;
constexpr double kRebuildSeconds = 300;
// The most of the fame held that goes into one memento.
constexpr double kCraftShare = 0.25;
// A tap is priced at this share of the money at hand, so that a rich player buys in batches.
constexpr double kTapShare = 0.02;
// Below this share of the money, a batch is bought without a thought. Only a purchase that adds the second share to the
// income goes before it.
constexpr double kBargainShare = 0.01;
constexpr double kUrgentGain = 0.5;
constexpr MultiplierType kBatches[] = {MultiplierType::One, MultiplierType::Ten, MultiplierType::TwentyFive,
                                       MultiplierType::Hundred};

// Roughly the factor by which a memento raises the park's income.
double Worth(const FameItemData& memento) {
  switch (memento.buffType) {
    case BuffType::IncreaseProfitAllBusiness:
    case BuffType::IncreaseSpeedAllBusiness:
    case BuffType::IncreaseOfflineEarning: return memento.buffPower;
    case BuffType::IncreaseFamePointOnPrestige: return 1 + memento.buffPower;
    case BuffType::ReduceUpgradeCostAllBusiness: return std::sqrt(100 / (100 - memento.buffPower));
    default: return 1;
  }
}

double Levels(MultiplierType batch) {
  return std::max(1, static_cast<int>(batch));
}

double PriceOf(const BusinessData& business, MultiplierType batch) {
  return business.SpecialBusiness() ? 0 : business.BuyBusinessPrice_ByNumber(Levels(batch));
}

// The money per second that more levels add, with the milestones that they pass.
double Gain(const PlayerWorldData& world, const BusinessData& business, double levels) {
  const double after = business.levelNumber + levels;
  double factor = after / business.levelNumber;
  for (const BusinessMilestoneConfig& milestone : world.MilestonesByBusinessId(business.id)) {
    if (milestone.unlockCount > business.levelNumber && milestone.unlockCount <= after) factor *= milestone.buffPower;
  }
  return business.RevenueProductionPerSecond() * (factor - 1);
}

struct Offer {
  int businessId = 0;
  MultiplierType batch = MultiplierType::One;
  double price = 0;
  // Money per second.
  double gain = 0;
};

// A new zone before anything else; otherwise the most income for the money.
std::optional<Offer> BestOffer(const PlayerWorldData& world, double budget) {
  std::optional<Offer> best;
  double bestValue = 0;
  for (const auto& business : world.businessDatas) {
    if (!business->HasBought()) {
      const double price = PriceOf(*business, MultiplierType::One);
      return price <= budget ? Offer{business->id, MultiplierType::One, price, HUGE_VAL} : best;
    }
    for (const MultiplierType batch : kBatches) {
      const double price = PriceOf(*business, batch);
      if (price > budget) break;
      const double gain = Gain(world, *business, Levels(batch));
      const double value = gain / (price + kTapShare * world.currentMoney);
      if (value <= bestValue) continue;
      best = {business->id, batch, price, gain};
      bestValue = value;
    }
  }
  return best;
}

// The largest batch that costs next to nothing. It keeps zones that earn little on the way to their milestones.
std::optional<Offer> Bargain(const PlayerWorldData& world) {
  for (const MultiplierType batch : {MultiplierType::Hundred, MultiplierType::TwentyFive, MultiplierType::Ten}) {
    for (const auto& business : world.businessDatas) {
      if (!business->HasBought()) break;
      const double price = PriceOf(*business, batch);
      if (price <= kBargainShare * world.currentMoney) return Offer{business->id, batch, price};
    }
  }
  return std::nullopt;
}

}  // namespace

SimulatedPlayer::SimulatedPlayer(CommandController& cc, bool spendsCrystals)
    : cc_(cc), world_(cc.World()), spendsCrystals_(spendsCrystals) {}

void SimulatedPlayer::TakeTurn(double secondsLeft) {
  if (CollectOfflineEarning() || CatchFlyingItem() || SpendCrystals() || CraftMemento()) return;
  if (Renovate(secondsLeft) || Hire()) return;
  // Feeding and buying take turns, or a quick zone would keep the finger to itself.
  if (!std::exchange(fedLastTurn_, false) && Feed()) return;
  if (!Buy(secondsLeft) && !Boost()) Feed();
}

bool SimulatedPlayer::CollectOfflineEarning() {
  if (!CommandOfflineEarning::IsOfflineEarningRequirementFulfilled(cc_)) return false;
  CommandOfflineEarning::ClickCollectOfflineEarning(cc_, 1);
  return true;
}

bool SimulatedPlayer::CatchFlyingItem() {
  if (!world_.flyingItem.isFlying) return false;
  const bool isShare = world_.flyingItem.CurrentQuestType() == FlyingItemQuestType::CrystalShare;
  CommandFlyingItem::ClickFlyingItem(cc_);
  isShare ? CommandFlyingItem::ClickFlyingItemRewardShare(cc_)
          : CommandFlyingItem::ClickFlyingItemRewardAcceptCloseButton(cc_);
  return true;
}

bool SimulatedPlayer::SpendCrystals() {
  if (!spendsCrystals_) return false;
  const std::int64_t before = cc_.player.currentCrystal;
  if (!world_.fameItemList.HaveEmptySlot()) {
    CommandFameItemPoint::BuyFameItemSlot(cc_);
  } else {
    const std::vector<BoosterItemConfig>& shop = world_.boosterItemConfigsShop;
    const auto booster =
        std::ranges::find(shop, BoosterType::PermanentEarningMultiplier3, &BoosterItemConfig::boosterType);
    if (booster != shop.end()) CommandBoosterItem::BuyBoosterItem(cc_, static_cast<int>(booster - shop.begin()), true);
  }
  return cc_.player.currentCrystal != before;
}

bool SimulatedPlayer::CraftMemento() {
  if (world_.FameItemCraftCost() > kCraftShare * world_.CurrentFamePoint()) return false;
  const FameItemList& list = world_.fameItemList;
  if (list.HaveEmptySlot())
    return CommandFameItemPoint::CraftFameItem(
               cc_, list.FindNextSlot(), [] {}, false) != nullptr;

  const auto weakest = std::ranges::min_element(list.fameItems, {}, [](const auto& item) { return Worth(*item); });
  const double toBeat = Worth(**weakest);
  const auto drawn = CommandFameItemPoint::CraftFameItem(
      cc_, static_cast<int>(weakest - list.fameItems.begin()), [] {}, false);
  if (drawn) CommandFameItemPoint::ReplaceFameItem(cc_, Worth(*drawn) > toBeat);
  return drawn != nullptr;
}

bool SimulatedPlayer::Renovate(double secondsLeft) {
  if (secondsLeft < kRebuildSeconds || !CommandFameItemPoint::CanPrestige(cc_)) return false;
  const double fame = world_.lifetimeWorldFamePoint;
  if (fame + CommandFameItemPoint::GetNextClaimFamePoint(cc_) < kRenovationGain * fame) return false;
  CommandFameItemPoint::ClickPrestige(cc_);
  return true;
}

bool SimulatedPlayer::Feed() {
  const BusinessData* best = nullptr;
  for (const auto& business : world_.businessDatas) {
    const bool waits = business->HasBought() && !business->isAutoCollected && !business->startFeed;
    if (waits && (!best || business->Revenue() > best->Revenue())) best = business.get();
  }
  if (best) CommandBusiness::ClickFeedBusiness(cc_, best->id);
  fedLastTurn_ = best != nullptr;
  return fedLastTurn_;
}

BusinessData* SimulatedPlayer::BestWithoutCaretaker() const {
  BusinessData* best = nullptr;
  for (const auto& business : world_.businessDatas) {
    if (!business->HasBought() || business->isAutoCollected) continue;
    if (!best || business->RevenueProductionPerSecond() > best->RevenueProductionPerSecond()) best = business.get();
  }
  return best;
}

bool SimulatedPlayer::Hire() {
  const BusinessData* business = BestWithoutCaretaker();
  return business && world_.CanBuyVip() && CommandVip::GachaVip(cc_, business->id, false);
}

bool SimulatedPlayer::Boost() {
  for (const auto& business : world_.businessDatas) {
    if (!CommandVip::CheckVipCanBeBoostedByBusinessId(cc_, business->id)) continue;
    CommandVip::ActivateSelectedVipSkill(cc_, business->id);
    return true;
  }
  return false;
}

bool SimulatedPlayer::Buy(double secondsLeft) {
  // The wait shrinks as the visit ends, so that no money is left idle.
  const double wait = std::min(kPatience, secondsLeft / 4);
  const double income = world_.TotalEarningEstimated();
  const double budget = world_.currentMoney + income * wait;
  if (BestWithoutCaretaker() && world_.GetGachaCost() <= budget) return false;

  std::optional<Offer> offer = BestOffer(world_, budget);
  const bool urgent = offer && offer->price <= world_.currentMoney && offer->gain >= kUrgentGain * income;
  if (const std::optional<Offer> bargain = urgent ? std::nullopt : Bargain(world_)) offer = bargain;
  if (!offer || offer->price > world_.currentMoney) return false;
  while (cc_.cMultiplierType() != offer->batch) cc_.ClickChangeMultiplier();
  CommandBusiness::ClickBuyBusiness(cc_, offer->businessId);
  ++purchases_;
  return true;
}

}  // namespace fm
