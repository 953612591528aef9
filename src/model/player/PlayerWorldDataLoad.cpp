// How a world takes back its stored record.
#include <algorithm>

#include "model/player/PlayerWorldData.h"
#include "model/util/Repair.h"

namespace fm {

void PlayerWorldData::Load(Json stored) {
  // Lists are read by position, which is not enough for these two. The id says which tables this world was built from.
  LoadBusinesses(stored["businessDatas"]);
  vipList.Load(stored["vipList"], businessDatas);
  for (const char* key : {"businessDatas", "vipList", "worldId"}) stored.Erase(key);
  ReadJsonValue(stored, *this);

  RepairOwnValues();
  flyingItem.RepairAfterLoad();
  fameItemList.RepairAfterLoad();
  mission.RepairAfterLoad(mission.businessId == 0 || FindBusiness(mission.businessId));
  ResetDictionary();
  currentCurrencyTupleCache.ResetFrom(currentMoney);
}

void PlayerWorldData::LoadBusinesses(const Json& stored) {
  if (!stored.IsArray()) return;
  for (const auto& business : businessDatas) {
    const auto match =
        std::ranges::find(stored.Items(), business->id, [](const Json& item) { return item["id"].AsInteger(); });
    const BusinessData fresh(business->businessConfig, business->idx);
    if (match == stored.Items().end()) {
      *business = fresh;
      continue;
    }

    ReadJsonValue(*match, *business);
    Repair::NotNegative(business->levelNumber, business->currentTimer, business->managerBoostCount);
    // The buff calculation passes over a business that is not owned, so nothing else would clear its old factors. An
    // owned one keeps them, and goes on earning until that calculation.
    if (!business->HasBought()) {
      business->profitSpeedCache = fresh.profitSpeedCache;
      business->profitBoostCache = fresh.profitBoostCache;
      business->priceDiscountCache = fresh.priceDiscountCache;
      business->milestoneReachedCache = fresh.milestoneReachedCache;
    }
  }
}

void PlayerWorldData::RepairOwnValues() {
  ForEachField<int>(*this, [this](int& value) {
    if (&value != &allBusinessMilestoneReached) Repair::Count(value);
  });
  const auto milestonesForAll = static_cast<int>(MilestonesByBusinessId(0).size());
  Repair::InRange(allBusinessMilestoneReached, -1, milestonesForAll - 1, -1);
  Repair::InRange(sumMilestoneReached, 0, milestoneMaxTotal, 0);
  Repair::Member(multiplierType, MultiplierType::One);

  Repair::NotNegative(currentMoney, eraMoney, lifetimeWorldMoney, lifetimeWorldFamePoint, sacrificedWorldFamePoint,
                      maxClaimedFamePoint, totalWorldPlaytime, offlineTime, offlineEarningValue);
  // The other way round, no renovation would ever give fame again, or the fame held would be negative.
  lifetimeWorldMoney = std::max(lifetimeWorldMoney, eraMoney);
  sacrificedWorldFamePoint = std::min(sacrificedWorldFamePoint, lifetimeWorldFamePoint);
  for (double* multiplier : {&permanentProfitMultiplier, &permanentSpeedMultiplier}) {
    if (*multiplier <= 0) *multiplier = 1;
  }

  maxUnlockedSkinId = std::min(maxUnlockedSkinId, std::max(0, static_cast<int>(businessSkinConfigs.size()) - 1));
  Repair::InRange(activeSkinId, 0, maxUnlockedSkinId, 0);

  if (spinWheel.CheckRewardExists() && !IsEnumMember(lastSpinwheelReward->clawMachineRewardType)) {
    spinWheel.RemoveReward();
  }
  std::erase_if(ownedBoosterItems, [](const BoosterItemConfig& item) {
    return !IsEnumMember(item.boosterItemType) || !IsEnumMember(item.boosterType) || item.boosterPower < 0;
  });
}

}  // namespace fm
