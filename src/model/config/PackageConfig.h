// A row of the package table: a bundle of rewards, its price, and who may be offered it.
#pragma once

#include "engine/json/Record.h"

namespace fm {

struct OfferRewardConfig {
  // An OfferRewardType value.
  int offerType = 0;
  std::int64_t rewardValue = 0;
  // Percent.
  float bonusValue = 0;
  RECORD_FIELDS(offerType, rewardValue, bonusValue)
};

// The least that a player must have reached to be offered a package.
struct PackageRequirements {
  static constexpr int kNotTested = -1;

  // Seconds, and whole days, of play.
  std::int64_t requirementPlaytimeInGame = kNotTested;
  std::int64_t requirementDayActive = kNotTested;
  std::int64_t requirementPrestige = kNotTested;
  std::int64_t requirementLifetimeMilestone = kNotTested;
  int requirementTotalBusiness = kNotTested;
  std::int64_t requirementCurrentCrystal = kNotTested;
  std::int64_t requirementTotalBuyBooster = kNotTested;
  std::int64_t requirementTotalPurchaseIAP = kNotTested;
};

struct PackageConfig : PackageRequirements {
  PackageConfig() = default;
  PackageConfig(std::string packageId, int offeringID, int priceValue, std::string trackingName,
                std::vector<OfferRewardConfig> rewardList);
  static std::vector<PackageConfig> GetDefault();

  std::string packageId;
  // An OfferingPhase value.
  int offeringID = 0;
  // Crystals; 0 for what the store sells.
  int priceValue = 0;
  std::string trackingName;
  // In the order of granting.
  std::vector<OfferRewardConfig> rewardList;
  RECORD_FIELDS(packageId, offeringID, priceValue, trackingName, rewardList, requirementPlaytimeInGame,
                requirementDayActive, requirementPrestige, requirementLifetimeMilestone, requirementTotalBusiness,
                requirementCurrentCrystal, requirementTotalBuyBooster, requirementTotalPurchaseIAP)
};

}  // namespace fm
