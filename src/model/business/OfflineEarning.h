// Turns an earning rate and a stretch of time away into money.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace fm {

struct WorldConfig;

class OfflineEarning {
 public:
  static constexpr const char* TABLE_NAME = "OfflineEarning";

  explicit OfflineEarning(const WorldConfig& config) : wc_(&config) {}

  // `totalEarning` is per second. A bonus below 1 counts as 1, and the result is unguarded.
  double MoneyProduced_ByTotalEarningByOfflineTime(double totalEarning, std::int64_t offlineTime,
                                                   double bonusMultiplier);
  std::string PrintStatus(double totalEarning, std::int64_t offlineTime) const;

  static void LogRefStacktrace(std::string_view fun, std::string_view msg);
  static void LogRefCritical(std::string_view fun, std::string_view msg);

  // Written by the buff calculation.
  double offlineEarningEffectBuffCache = 1;
  std::string debugText;

 private:
  const WorldConfig* wc_;
};

}  // namespace fm
