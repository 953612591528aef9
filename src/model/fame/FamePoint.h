// The fame points that a renovation gives, and the profit that fame points bring.
#pragma once

#include <string>

namespace fm {

struct WorldConfig;

class FamePoint {
 public:
  explicit FamePoint(const WorldConfig& config) : wc_(&config) {}

  // NaN when the era's money exceeds the lifetime's.
  double NextClaimFamePointWithoutBoost(double lifetimeMoney, double eraMoney, bool withAd) const;
  double NextClaimFamePoint(double lifetimeMoney, double eraMoney, bool withAd) const;
  // Extra profit, in percent.
  double FinalFamePointEffect(double currentFamePoint) const;
  // The money still to earn before a plain renovation gives one point.
  static double RevenueNeededForOnePoint(double lifetimeMoney, double eraMoney);

  std::string PrintStatus(double lifetimeMoney, double eraMoney, double sacrificedFamePoint, int activeSkinId,
                          int totalUnlockedSkinNumber, double maxClaimFamePoint, double currentFamePoint,
                          double nextReqFamePoint) const;

  // Written by the buff calculation.
  double famePointEffectBuffCache = 1;
  double fameNextClaimBoostCache = 1;

 private:
  const WorldConfig* wc_;
};

}  // namespace fm
