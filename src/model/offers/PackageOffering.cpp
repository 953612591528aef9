/*
 * Moves the player through the offers and decides when one pops up. CheckAnyPackageOffering looks
 * up the current phase's package in the current world, tests its requirements and shows it, or the
 * next one if it was left unanswered. The player's answer comes back through OfferAccepted or
 * OfferDeclined, which choose the next phase. Every phase change made here goes through
 * SetNextOfferingPhase, so that the shown flag is reset with it.
 */
#include "model/offers/PackageOffering.h"

#include <algorithm>

#include "model/WorldContext.h"
#include "model/offers/PackageData.h"
#include "model/player/PlayerData.h"
#include "model/util/TimeUtility.h"

namespace fm {

using enum OfferingPhase;

bool PackageOffering::IsPackageRewardOneTimeOnlyClaimed(std::string_view packageID) const {
  // Any number of entries counts as claimed, so a package that was added twice does no harm.
  return std::ranges::count(claimedPackageWithOneTimeOnlyReward, packageID) > 0;
}

void PackageOffering::ClaimPackageWithOneTimeOnlyReward(std::string packageID) {
  claimedPackageWithOneTimeOnlyReward.push_back(std::move(packageID));
}

void PackageOffering::CheckAnyPackageOffering(WorldContext& cc) {
  const PackageData* package = FirstPackageOf(currentOfferingPhase);
  if (!package) return;
  // First-time offers must skip the requirement test, which refuses whatever lies outside the two
  // runs.
  const bool firstTime =
      package->OfferingID == PackageOfferFirstTimeBooster || package->OfferingID == PackageOfferFirstTimeIAP;
  if (!firstTime && !CheckPackageOfferValidToShow(cc, *package)) return;

  // An offer that was left unanswered gives way to the next one, once the player qualifies for that.
  const OfferingPhase nextPhase = package->GetNextOfferingPhase();
  // The last offer of a run returns its own phase and so has no successor here; it is shown again
  // instead.
  const PackageData* next =
      isCurrentOfferShown && nextPhase != currentOfferingPhase ? FirstPackageOf(nextPhase) : nullptr;
  if (next && CheckPackageOfferValidToShow(cc, *next)) {
    SetNextOfferingPhase(nextPhase);
    package = next;
  }
  cc.ShowOfferingPopup(*package);
}

bool PackageOffering::CheckPackageOfferValidToShow(WorldContext& cc, const PackageData& pd) {
  if (!pd.IsPackageIsBoosterOffering() && !pd.IsPackageIsIAPOffering()) return false;

  PlayerData& player = cc.Player();
  const PlayerWorldData& world = player.CurrentWorld();
  const std::int64_t playTime = cc.PlayTimeTotalInSeconds();
  // Each row pairs a requirement with the player's figure, and reaching it exactly is enough.
  // Active days are whole days of play time, not calendar days: 90,000 seconds count as 1.
  const struct {
    std::int64_t required;
    std::int64_t reached;
  } tests[] = {
      {pd.requirementPlaytimeInGame, playTime},
      {pd.requirementDayActive, playTime / TimeUtility::kSecondsPerDay},
      {pd.requirementPrestige, world.totalWorldRebirth},
      {pd.requirementLifetimeMilestone, std::int64_t{world.sumMilestoneReachedLifetime} + world.sumMilestoneReached},
      {pd.requirementTotalBusiness, world.TotalBusinessOwned()},
      {pd.requirementCurrentCrystal, player.currentCrystal},
      {pd.requirementTotalBuyBooster, player.buyBoosterOrderCount},
      {pd.requirementTotalPurchaseIAP, player.buyIAPOrderCount},
  };
  return std::ranges::all_of(tests, [](const auto& test) {
    return test.required == PackageRequirements::kNotTested || test.reached >= test.required;
  });
}

void PackageOffering::OfferAccepted(const PackageData& pd) {
  if (pd.OfferingID == PackageOfferFirstTimeBooster) {
    packageOfferFirstTimeBoosterAccepted = true;
    SetNextOfferingPhase(PackageOfferFirstTimeIAP);
  } else if (pd.OfferingID == PackageOfferFirstTimeIAP) {
    packageOfferFirstTimeIAPAccepted = true;
    SetNextOfferingPhase(IAPOffer1);
  } else if (pd.IsPackageIsBoosterOffering()) {
    // On to the store's offer of the same rank.
    const int rank = static_cast<int>(pd.OfferingID) - static_cast<int>(BoosterOffer1);
    // Accepting BoosterOffer3 leads to IAPOffer3. This needs both runs to have the same length and
    // order.
    SetNextOfferingPhase(static_cast<OfferingPhase>(static_cast<int>(IAPOffer1) + rank));
  } else if (pd.IsPackageIsIAPOffering()) {
    SetNextOfferingPhase(IAPOfferCount);
  }
}

void PackageOffering::OfferDeclined(const PackageData& pd) {
  if (pd.OfferingID == PackageOfferFirstTimeBooster) {
    packageOfferFirstTimeBoosterAccepted = false;
    SetNextOfferingPhase(PackageOfferFirstTimeIAP);
  } else if (pd.OfferingID == PackageOfferFirstTimeIAP) {
    packageOfferFirstTimeIAPAccepted = false;
    // Depends on the answer to the first-time booster: whoever accepted it goes on to the store's
    // run, and whoever declined starts with the crystal offers.
    SetNextOfferingPhase(packageOfferFirstTimeBoosterAccepted ? IAPOffer1 : BoosterOffer1);
  } else if (pd.IsPackageIsBoosterOffering() || pd.IsPackageIsIAPOffering()) {
    // Declining the fifth offer keeps the phase but still clears the shown flag.
    SetNextOfferingPhase(pd.GetNextOfferingPhase());
  }
}

void PackageOffering::SetNextOfferingPhase(OfferingPhase phase) {
  currentOfferingPhase = phase;
  // If the flag stayed set, CheckAnyPackageOffering would take the new phase for an unanswered
  // offer and might step past it.
  isCurrentOfferShown = false;
}

// The result points into the current world's array and must not be kept across a change to that
// array. If several packages share a phase, the first one wins.
const PackageData* PackageOffering::FirstPackageOf(OfferingPhase phase) const {
  const std::vector<PackageData>& packages = playerData.CurrentWorld().packageDataArray;
  const auto found = std::ranges::find(packages, phase, &PackageData::OfferingID);
  return found == packages.end() ? nullptr : &*found;
}

}  // namespace fm
