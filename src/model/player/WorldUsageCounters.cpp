/*
 * Counts booster events in lists indexed by the numeric value of BoosterType, enlarging a list
 * only when it is written.
 */
#include "model/player/WorldUsageCounters.h"

#include "engine/core/Numeric.h"

namespace fm {

void WorldUsageCounters::TrackingBoosterInc(std::vector<int>& counts, BoosterType type) {
  constexpr auto kTypes = static_cast<std::size_t>(BoosterType::Total);
  const auto index = static_cast<std::size_t>(type);
  // A negative value becomes a huge size_t, so this one test rejects both ends.
  if (index >= kTypes) return;
  if (counts.size() < kTypes) counts.resize(kTypes);
  counts[index] = SaturatingAdd(counts[index], 1);
}

int WorldUsageCounters::TrackingBoosterGet(const std::vector<int>& counts, BoosterType type) {
  const auto index = static_cast<std::size_t>(type);
  return index < counts.size() ? counts[index] : 0;
}

}  // namespace fm
