/*
 * Turns money into fame points and fame points into profit. A claim is the growth of the square
 * root of lifetime money over the era, raised by the advert share and then by
 * fameNextClaimBoostCache. The effect of points already held is scaled by
 * famePointEffectBuffCache.
 */
#include "model/fame/FamePoint.h"

#include <cmath>

#include "engine/text/Format.h"
#include "model/config/WorldConfig.h"
#include "model/text/CurrencyTuple.h"
#include "model/util/EconomyMath.h"

namespace fm {

namespace {
// Fame grows with the square root of lifetime money, and 10^15 money is worth 150 points.
constexpr double kReferencePoints = 150;
constexpr double kRootOfReferenceMoney = 31622776.60168379;
constexpr double kRootMoneyPerPoint = 210818.51067789196;
}  // namespace

// lifetimeMoney includes eraMoney. With both at 10^15 the claim is 150 points, or 180 with an
// advert when prestigeAdBonusFactor is 20.
double FamePoint::NextClaimFamePointWithoutBoost(double lifetimeMoney, double eraMoney, bool withAd) const {
  const double rootGained = std::sqrt(lifetimeMoney) - std::sqrt(lifetimeMoney - eraMoney);
  const double points = MaxOf(0, rootGained * kReferencePoints / kRootOfReferenceMoney);
  if (!withAd) return points;
  const float adShare = static_cast<float>(wc_->gameplayMatrix.prestigeAdBonusFactor) / 100;
  return points + points * adShare;
}

double FamePoint::NextClaimFamePoint(double lifetimeMoney, double eraMoney, bool withAd) const {
  const double points = NextClaimFamePointWithoutBoost(lifetimeMoney, eraMoney, withAd) * fameNextClaimBoostCache;
  return std::isnan(points) ? 0 : points;
}

// With a multiplier of 2 and a cache of 1, 150 points give 300 percent.
double FamePoint::FinalFamePointEffect(double currentFamePoint) const {
  return MaxOf(0, famePointEffectBuffCache * wc_->gameplayMatrix.fameDefaultMultiplier * currentFamePoint);
}

// Inverts the claim formula: the money from before the era stays fixed, so the target is the
// square of its root plus one point's step. From zero that is about 44.4 billion; once the point
// is reached the result is 0.
double FamePoint::RevenueNeededForOnePoint(double lifetimeMoney, double eraMoney) {
  const double root = std::sqrt(lifetimeMoney - eraMoney) + kRootMoneyPerPoint;
  return std::ceil(MaxOf(0, root * root - lifetimeMoney));
}

std::string FamePoint::PrintStatus(double lifetimeMoney, double eraMoney, double sacrificedFamePoint, int activeSkinId,
                                   int totalUnlockedSkinNumber, double maxClaimFamePoint, double currentFamePoint,
                                   double nextReqFamePoint) const {
  return Format(
      "Default Multiplier: {0}\nFP Effect Boost Cache: {1}\nFP Gain Boost Cache: {2}\nSacrificed FP: {3}\n"
      "Current FP: {4}\nNext Claim (without fame item buff): {5}\nNext Claim: {6}\nFinal FP Effect: {7}\n"
      "Max Claimed FP: {8}\nActive Skin ID: {9}\nReq for Next Skin: {10}\nUnlocked Skin Number: {11}",
      wc_->gameplayMatrix.fameDefaultMultiplier, famePointEffectBuffCache, fameNextClaimBoostCache,
      CurrencyText(sacrificedFamePoint), CurrencyText(currentFamePoint),
      CurrencyText(NextClaimFamePointWithoutBoost(lifetimeMoney, eraMoney, false)),
      CurrencyText(NextClaimFamePoint(lifetimeMoney, eraMoney, false)),
      CurrencyText(FinalFamePointEffect(currentFamePoint)), CurrencyText(maxClaimFamePoint), activeSkinId,
      CurrencyText(nextReqFamePoint), totalUnlockedSkinNumber);
}

}  // namespace fm
