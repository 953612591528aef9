// What one purchase grants, whether crystals or real money pay for it.
#pragma once

#include "model/config/PackageConfig.h"
#include "model/offers/OfferRewardData.h"

namespace fm {

class PackageData : public PackageRequirements {
 public:
  PackageData(std::string packageId, OfferingPhase offeringId, int priceValue, std::string trackingName);
  // With the row's rewards and requirements.
  explicit PackageData(const PackageConfig& row);

  void AddRewardData(OfferRewardType type, std::int64_t value, float bonus);

  // The two runs of five offers; the first-time offers belong to neither.
  bool IsPackageIsIAPOffering() const;
  bool IsPackageIsBoosterOffering() const;
  // The next offer of the same run. The last one, and what belongs to no run, stays.
  OfferingPhase GetNextOfferingPhase() const;
  std::int64_t GetTotalCrystalReward() const;
  std::string GetAllRewardString() const;
  bool ContainOneTimeOnlyReward() const;

  std::string PackageID;
  OfferingPhase OfferingID;
  // Crystals; 0 for what the store sells.
  int PriceValue;
  std::vector<OfferRewardData> RewardList;
  std::string TrackingName;
};

}  // namespace fm
