/*
 * Derives milestone rows with a scaled buff and lists milestone levels as text.
 */
#include "model/config/BusinessConfig.h"

#include "engine/text/Format.h"
#include "engine/text/Strings.h"

namespace fm {

// The -1 values mark a row that watches no business or level. A `buffPower` of 2 with factor 3
// gives 6.
BusinessMilestoneConfig::BusinessMilestoneConfig(const BusinessMilestoneConfig& source, double factor)
    : unlockID(-1),
      unlockCount(-1),
      buffType(source.buffType),
      buffTarget(source.buffTarget),
      buffPower(source.buffPower * factor),
      prevUnlockCount(-1),
      unlockCountDelta(-1) {}

std::string BusinessMilestoneConfigListExtension::UnlockPointsAsString(
    const std::vector<BusinessMilestoneConfig>& milestones) {
  std::vector<std::string> counts;
  for (const BusinessMilestoneConfig& milestone : milestones) counts.push_back(ToText(milestone.unlockCount));
  return counts.empty() ? "none" : Strings::Join(counts, ", ");
}

}  // namespace fm
