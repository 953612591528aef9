/*
 * Builds a world from its config tables and runs its economy: lookups, income and price sums,
 * renovations and time away. The constructor takes the tables, groups the milestones and makes one
 * business per row, and the other methods work on those objects. Both renovations end in CloseEra,
 * which works out the fame claim from lifetimeWorldMoney and eraMoney, so eraMoney must be intact
 * until then. StartNewEra clears the park for ResetPrestige and DoHardReset, and it resets the
 * businesses in place because businessDict points to them.
 */
#include "model/player/PlayerWorldData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Numeric.h"
#include "framework/KEP.h"
#include "model/config/WorldTables.h"
#include "model/util/TimeUtility.h"

namespace fm {

namespace {

// Each milestone also learns its distance from the one below it in its group: levels 10, 25 and 50
// get prevUnlockCount 0, 10, 25 and unlockCountDelta 10, 15, 25. The sort has to come first, as
// both values depend on the neighbour. Equal levels keep their table order, and the later one gets
// a delta of 0.
PlayerWorldData::MilestoneGroups GroupMilestones(const std::vector<BusinessMilestoneConfig>& table) {
  PlayerWorldData::MilestoneGroups groups;
  for (const BusinessMilestoneConfig& row : table) groups[row.unlockID].push_back(row);

  for (auto& [unlockID, milestones] : groups) {
    std::ranges::stable_sort(milestones, {}, &BusinessMilestoneConfig::unlockCount);
    double previous = 0;
    for (BusinessMilestoneConfig& milestone : milestones) {
      milestone.prevUnlockCount = previous;
      milestone.unlockCountDelta = milestone.unlockCount - previous;
      previous = milestone.unlockCount;
    }
  }
  return groups;
}

std::vector<std::shared_ptr<BusinessData>> MakeBusinesses(const std::vector<BusinessConfig>& table) {
  std::vector<std::shared_ptr<BusinessData>> businesses;
  for (const BusinessConfig& row : table) {
    // The size is read before the push, so the first row gets index 0 and each index equals the
    // position in the list.
    businesses.push_back(std::make_shared<BusinessData>(row, static_cast<int>(businesses.size())));
  }
  return businesses;
}

// `value` is not called for a business that is not owned. With none owned the sum is 0.
template <class Value>
double SumOverOwned(const std::vector<std::shared_ptr<BusinessData>>& businesses, Value value) {
  double sum = 0;
  for (const auto& business : businesses) {
    if (business->HasBought()) sum += value(*business);
  }
  return sum;
}

}  // namespace

// Members are initialised in the order in which the class declares them, not in the order of this
// list. The two Convert calls read `wc` and vipList takes businessDatas, so those must stay
// declared earlier.
PlayerWorldData::PlayerWorldData(PlayerData& player, int id, WorldTables& tables)
    : pd(player),
      configManager(tables),
      wc(tables.GameConfigByWorld(id)),
      businessConfigs(tables.BusinessByWorld(id)),
      businessSkinConfigs(tables.BusinessSkinByWorld(id)),
      milestoneConfigs(tables.MilestonesByWorld(id)),
      clawRewardsConfig(tables.ClawRewardByWorld(id)),
      stageConfigs(tables.StageByWorld(id)),
      milestoneDictByBusiness(GroupMilestones(milestoneConfigs)),
      milestoneMaxTotal(static_cast<int>(milestoneConfigs.size())),
      boosterItemConfigsShop(ConvertBoosterConfigToBoosterItemConfig()),
      packageDataArray(ConvertPackageConfigToPackageItemData()),
      worldId(id),
      playStartTimestamp(TimeUtility::GetEpochFromCurrentDateTime()),
      businessDatas(MakeBusinesses(businessConfigs)),
      flyingItem(*this, *wc),
      spinWheel(*this, clawRewardsConfig, *wc),
      vipList(id, tables, *wc, businessDatas),
      fameItemList(id, tables, *wc, *this),
      mission(stageConfigs),
      famePoint(*wc),
      offlineEarning(*wc),
      buffCalculator(*this) {
  // The map only borrows the pointers; businessDatas owns the objects. Putting a new object in
  // that list would leave a stale pointer here.
  for (const auto& business : businessDatas) businessDict[business->id] = business.get();
}

PlayerWorldData::~PlayerWorldData() = default;

// The lookups of businesses and milestones need no rebuilding: a load changes neither the objects nor their ids.
void PlayerWorldData::ResetDictionary() {
  vipList.ResetDictionary();
  for (SpecialVisitorData& visitor : specialVisitorDatas) visitor.isShown = false;
}

// The silent lookup, for callers to whom a missing id is no error. BusinessDataById adds the log
// entry.
BusinessData* PlayerWorldData::FindBusiness(int businessId) const {
  BusinessData* const* business = businessDict.Find(businessId);
  return business ? *business : nullptr;
}

BusinessData* PlayerWorldData::BusinessDataById(int businessId) const {
  BusinessData* business = FindBusiness(businessId);
  if (!business) KEP::Critical("PlayerWorldData.BusinessDataById: Invalid business id={0} ", businessId);
  return business;
}

const std::vector<BusinessMilestoneConfig>& PlayerWorldData::MilestonesByBusinessId(int businessId) const {
  // Static, so that the returned reference outlives the call.
  static const std::vector<BusinessMilestoneConfig> kNone;
  if (const auto* milestones = milestoneDictByBusiness.Find(businessId)) return *milestones;
  // A business may have no milestones; that is no mistake of the caller's.
  if (businessId != 0 && !FindBusiness(businessId)) {
    KEP::Critical("PlayerWorldData.MilestonesByBusinessId: Invalid business id={0} ", businessId);
  }
  return kNone;
}

std::optional<BusinessMilestoneConfig> PlayerWorldData::CurrentMilestoneDataByBusiness(int businessId) const {
  const auto* milestones = milestoneDictByBusiness.Find(businessId);
  const BusinessData* business = FindBusiness(businessId);
  if (!milestones || !business) return std::nullopt;
  // The cache is an index from 0, with -1 for none. The cast turns -1 into a huge number, so the
  // single check below catches it too.
  const auto reached = static_cast<std::size_t>(business->milestoneReachedCache);
  if (reached >= milestones->size()) return std::nullopt;
  return (*milestones)[reached];
}

double PlayerWorldData::TotalEarning() const {
  return SumOverOwned(businessDatas, [](const BusinessData& business) {
    return business.isAutoCollected ? business.RevenueProductionPerSecond() : 0;
  });
}

double PlayerWorldData::TotalEarningEstimated() const {
  return SumOverOwned(businessDatas,
                      [](const BusinessData& business) { return business.RevenueProductionPerSecond(); });
}

double PlayerWorldData::NextUpgradeCostEstimated() const {
  return SumOverOwned(businessDatas,
                      [](const BusinessData& business) { return business.BuyBusinessPrice_ByNumber(1); });
}

int PlayerWorldData::TotalBusinessOwned() const {
  return static_cast<int>(std::ranges::count_if(businessDatas, &BusinessData::HasBought));
}

bool PlayerWorldData::HasBought4thBusiness() const {
  // This is the id 4, not the fourth row. A world without it gives false and logs nothing.
  const BusinessData* fourth = FindBusiness(4);
  return fourth && fourth->HasBought();
}

int PlayerWorldData::GetSpecialCaretakerCount() const {
  return static_cast<int>(std::ranges::count_if(vipList.owned, &VipData::premium));
}

// Grows geometrically with priceFactor: a base of 100 and a multiplier of 2 give 100 at factor 0
// and 800 at factor 3.
double PlayerWorldData::GetGachaCost() const {
  return wc->extraConfig.vipBaseCost * std::pow(wc->extraConfig.vipNextCostMultiplier, vipList.priceFactor);
}

double PlayerWorldData::FameItemCraftCost() const {
  return wc->extraConfig.fameItemBaseCost *
         std::pow(wc->extraConfig.fameItemNextCostMultiplier, fameItemList.realGachaNumber);
}

double PlayerWorldData::RevenueNeededToPrestige() const {
  return FamePoint::RevenueNeededForOnePoint(lifetimeWorldMoney, eraMoney);
}

// The era's milestones join the lifetime count first, because StartNewEra zeroes them. StartNewEra
// leaves eraMoney alone, which CloseEra still needs.
double PlayerWorldData::ResetPrestige(bool withAd) {
  sumMilestoneReachedLifetime = SaturatingAdd(sumMilestoneReachedLifetime, sumMilestoneReached);
  StartNewEra();
  return CloseEra(withAd);
}

// Without StartNewEra, sumMilestoneReached goes on counting. It is not added to the lifetime count
// here, or the next ResetPrestige would add the same milestones again.
double PlayerWorldData::ResetPrestigeWithCrystal(bool withAd) {
  return CloseEra(withAd);
}

// Bypasses CloseEra, so no fame is claimed and totalWorldRebirth does not rise.
void PlayerWorldData::DoHardReset() {
  fameItemList.HardReset();
  StartNewEra();
  sumMilestoneReachedLifetime = 0;
  lifetimeWorldFamePoint = 0;
  sacrificedWorldFamePoint = 0;
  eraMoney = 0;
  lifetimeWorldMoney = 0;
}

void PlayerWorldData::StartNewEra() {
  for (const auto& business : businessDatas) business->HardReset();
  currentMoney = 0;
  sumMilestoneReached = 0;
  allBusinessMilestoneReached = -1;
  mission.ResetPrestige();
  flyingItem = FlyingItem(*this, *wc);

  // The new wheel would start with a fresh timer, so the old one is carried across the renovation.
  const double clawTimer = spinWheel.currentTimer;
  spinWheel = SpinWheel(*this, clawRewardsConfig, *wc);
  spinWheel.currentTimer = clawTimer;

  vipList.InitFromConfigAndBusiness(businessDatas);
}

double PlayerWorldData::CloseEra(bool withAd) {
  // Must precede the reset of eraMoney, which the claim is based on.
  const double claim = famePoint.NextClaimFamePoint(lifetimeWorldMoney, eraMoney, withAd);
  ++totalWorldRebirth;
  eraMoney = 0;
  return claim;
}

// Only moves the timers and pays nothing itself: a cycle at 3 seconds stands at 63 after a minute
// away. A manual business at 0 is idle and stays so. A negative time, as after a clock set back,
// changes nothing.
void PlayerWorldData::ResumeTimer(std::int64_t offlineSeconds) {
  KEP::Trace("PlayerWorldData.ResumeTimer: {0}", offlineSeconds);
  if (offlineSeconds < 0) return;
  for (const auto& business : businessDatas) {
    if (business->currentTimer > 0 || business->isAutoCollected) {
      business->currentTimer += static_cast<double>(offlineSeconds);
    }
  }
}

// The shop config holds parallel arrays, and entry i of each makes up item i.
std::vector<BoosterItemConfig> PlayerWorldData::ConvertBoosterConfigToBoosterItemConfig() const {
  const BoosterConfig& shop = wc->boosterConfig;
  std::vector<BoosterItemConfig> items;
  for (std::size_t i = 0; i < shop.ItemCount(); ++i) {
    items.emplace_back(shop.discount_price[i], shop.is_discount[i], shop.power[i], shop.price[i], shop.sale_tag[i],
                       static_cast<BoosterItemType>(shop.type[i]), static_cast<BoosterType>(shop.boosterType[i]));
  }
  return items;
}

std::vector<PackageData> PlayerWorldData::ConvertPackageConfigToPackageItemData() const {
  return std::vector<PackageData>(wc->packageConfigs.begin(), wc->packageConfigs.end());
}

}  // namespace fm
