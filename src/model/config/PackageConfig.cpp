/*
 * Builds the built-in package table of 36 rows: four ranges of six crystal packs, then twelve
 * offers. GetDefault walks two constant tables and turns each entry into a package through
 * CrystalsPackage, which puts the crystals first in the reward list. Ranges with extras then
 * append further rewards to that list. The ids matter beyond this table, because the built-in
 * store catalogue refers to packages by them.
 */
#include "model/config/PackageConfig.h"

#include "engine/text/Format.h"
#include "model/Enums.h"

namespace fm {

namespace {

// Six sizes of crystal pack. With extras, every size but the smallest also holds the one-time rewards.
struct CrystalRange {
  // Follows the size number in the id: the second size of "b_normal" becomes
  // vosk_crystal_pack_2b_normal.
  const char* idSuffix;
  bool extras;
  std::array<int, 6> crystals;
};

constexpr CrystalRange kCrystalRanges[] = {
    {"a_normal", false, {500, 1050, 2300, 4010, 7999, 20000}},
    {"a_alternate", false, {500, 1050, 1600, 4010, 7010, 20000}},
    {"b_normal", true, {500, 749, 1999, 3710, 7599, 19600}},
    {"b_alternate", true, {500, 749, 1300, 3710, 6610, 19600}},
};

struct Offer {
  const char* id;
  OfferingPhase phase;
  int price;
  int crystals;
};

constexpr Offer kOffers[] = {
    {"offer_firstime_booster", OfferingPhase::PackageOfferFirstTimeBooster, 100, 10},
    {"offer_firstime_iap", OfferingPhase::PackageOfferFirstTimeIAP, 0, 20},
    {"offer_package_booster_1", OfferingPhase::BoosterOffer1, 300, 30},
    {"offer_package_booster_2", OfferingPhase::BoosterOffer2, 400, 40},
    {"offer_package_booster_3", OfferingPhase::BoosterOffer3, 500, 50},
    {"offer_package_booster_4", OfferingPhase::BoosterOffer4, 600, 60},
    {"offer_package_booster_5", OfferingPhase::BoosterOffer5, 700, 70},
    {"offer_package_iap_1", OfferingPhase::IAPOffer1, 0, 100},
    {"offer_package_iap_2", OfferingPhase::IAPOffer2, 0, 110},
    {"offer_package_iap_3", OfferingPhase::IAPOffer3, 0, 120},
    {"offer_package_iap_4", OfferingPhase::IAPOffer4, 0, 130},
    {"offer_package_iap_5", OfferingPhase::IAPOffer5, 0, 140},
};

OfferRewardConfig Reward(OfferRewardType type, std::int64_t value) {
  // The record stores the type as an int, hence the cast. The last value is a bonus of 0 percent.
  return {static_cast<int>(type), value, 0};
}

// The id serves as the tracking name too.
PackageConfig CrystalsPackage(const std::string& id, OfferingPhase phase, int price, int crystals) {
  return {id, static_cast<int>(phase), price, id, {Reward(OfferRewardType::RewardGem, crystals)}};
}

}  // namespace

PackageConfig::PackageConfig(std::string packageId, int offeringID, int priceValue, std::string trackingName,
                             std::vector<OfferRewardConfig> rewardList)
    : packageId(std::move(packageId)),
      offeringID(offeringID),
      priceValue(priceValue),
      trackingName(std::move(trackingName)),
      rewardList(std::move(rewardList)) {}

std::vector<PackageConfig> PackageConfig::GetDefault() {
  std::vector<PackageConfig> table;
  for (const CrystalRange& range : kCrystalRanges) {
    for (std::size_t size = 0; size < range.crystals.size(); ++size) {
      const std::string id = Format("vosk_crystal_pack_{0}{1}", size + 1, range.idSuffix);
      table.push_back(CrystalsPackage(id, OfferingPhase::NotAnOffer, 0, range.crystals[size]));
      // The index counts from 0, so this leaves out the smallest pack.
      if (!range.extras || size == 0) continue;
      // Refers into the last row, so it must not be used after another push_back to the table.
      std::vector<OfferRewardConfig>& rewards = table.back().rewardList;
      // The value is the index, one less than the number in the id: vosk_crystal_pack_2b_normal
      // holds 749 crystals, then rewards of 1, 10 and 10.
      rewards.push_back(Reward(OfferRewardType::SpecialVisitor, static_cast<std::int64_t>(size)));
      rewards.push_back(Reward(OfferRewardType::FlyingItemBonus, 10));
      rewards.push_back(Reward(OfferRewardType::SpinWheelBonus, 10));
    }
  }
  for (const Offer& offer : kOffers)
    table.push_back(CrystalsPackage(offer.id, offer.phase, offer.price, offer.crystals));
  return table;
}

}  // namespace fm
