/*
 * Builds a package from a config row or from single values, and answers questions about its place
 * in the offer sequence and its rewards. The phase tests and the step to the next phase rest on
 * the numeric order of OfferingPhase, so the five offers of each run must stay consecutive there.
 */
#include "model/offers/PackageData.h"

#include <algorithm>

#include "engine/core/Numeric.h"
#include "engine/text/Strings.h"

namespace fm {

PackageData::PackageData(std::string packageId, OfferingPhase offeringId, int priceValue, std::string trackingName)
    : PackageID(std::move(packageId)),
      OfferingID(offeringId),
      PriceValue(priceValue),
      TrackingName(std::move(trackingName)) {}

PackageData::PackageData(const PackageConfig& row)
    : PackageData(row.packageId, static_cast<OfferingPhase>(row.offeringID), row.priceValue, row.trackingName) {
  // Copies just the requirements part of the row; the constructor delegated to above does not
  // receive it.
  PackageRequirements::operator=(row);
  for (const OfferRewardConfig& reward : row.rewardList) {
    AddRewardData(static_cast<OfferRewardType>(reward.offerType), reward.rewardValue, reward.bonusValue);
  }
}

void PackageData::AddRewardData(OfferRewardType type, std::int64_t value, float bonus) {
  RewardList.push_back({type, value, bonus});
}

bool PackageData::IsPackageIsIAPOffering() const {
  return OfferingID >= OfferingPhase::IAPOffer1 && OfferingID <= OfferingPhase::IAPOffer5;
}

bool PackageData::IsPackageIsBoosterOffering() const {
  return OfferingID >= OfferingPhase::BoosterOffer1 && OfferingID <= OfferingPhase::BoosterOffer5;
}

OfferingPhase PackageData::GetNextOfferingPhase() const {
  const bool inRun = IsPackageIsIAPOffering() || IsPackageIsBoosterOffering();
  const bool last = OfferingID == OfferingPhase::IAPOffer5 || OfferingID == OfferingPhase::BoosterOffer5;
  // IAPOffer2 leads to IAPOffer3, while IAPOffer5 returns itself. PackageOffering takes an
  // unchanged phase to mean that there is no next offer.
  return inRun && !last ? static_cast<OfferingPhase>(static_cast<int>(OfferingID) + 1) : OfferingID;
}

std::int64_t PackageData::GetTotalCrystalReward() const {
  std::int64_t total = 0;
  for (const OfferRewardData& reward : RewardList) {
    // Bonuses count too: 100 crystals with a bonus of 100 add 200.
    if (reward.Type == OfferRewardType::RewardGem) total = SaturatingAdd(total, reward.GetTotalRewardValue());
  }
  return total;
}

std::string PackageData::GetAllRewardString() const {
  std::vector<std::string> texts;
  for (const OfferRewardData& reward : RewardList) texts.push_back(reward.GetRewardString());
  return Strings::Join(texts, ", ");
}

bool PackageData::ContainOneTimeOnlyReward() const {
  return std::ranges::any_of(RewardList, [](const OfferRewardData& reward) {
    using enum OfferRewardType;
    return reward.Type == SpecialVisitor || reward.Type == FlyingItemBonus || reward.Type == SpinWheelBonus;
  });
}

}  // namespace fm
