// Where the player stands in the sequence of offers: two first-time offers, then five for crystals or five from the
// store.
#pragma once

#include "engine/json/Record.h"
#include "model/Enums.h"

namespace fm {

class PackageData;
class PlayerData;
class WorldContext;

class PackageOffering {
 public:
  explicit PackageOffering(PlayerData& player) : playerData(player) {}

  bool IsPackageRewardOneTimeOnlyClaimed(std::string_view packageID) const;
  void ClaimPackageWithOneTimeOnlyReward(std::string packageID);

  // Opens the offer pop-up when the player qualifies for the current phase.
  void CheckAnyPackageOffering(WorldContext& cc);
  // Whether the player meets the package's requirements. False for what belongs to neither run of five.
  static bool CheckPackageOfferValidToShow(WorldContext& cc, const PackageData& pd);
  void OfferAccepted(const PackageData& pd);
  void OfferDeclined(const PackageData& pd);
  void SetNextOfferingPhase(OfferingPhase phase);

  OfferingPhase currentOfferingPhase = OfferingPhase::PackageOfferFirstTimeBooster;
  bool packageOfferFirstTimeBoosterAccepted = false;
  bool packageOfferFirstTimeIAPAccepted = false;
  // Shown, and not yet answered.
  bool isCurrentOfferShown = false;
  std::vector<std::string> claimedPackageWithOneTimeOnlyReward;
  RECORD_FIELDS(currentOfferingPhase, packageOfferFirstTimeBoosterAccepted, packageOfferFirstTimeIAPAccepted,
                isCurrentOfferShown, claimedPackageWithOneTimeOnlyReward)

  PlayerData& playerData;

 private:
  const PackageData* FirstPackageOf(OfferingPhase phase) const;
};

}  // namespace fm
