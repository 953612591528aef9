// The rows that describe a world's businesses, their milestones and their skins.
#pragma once

#include "engine/json/Record.h"
#include "model/buffs/IBuff.h"

namespace fm {

struct BusinessConfig {
  int worldId = 0;
  // From 1 up; 0 stands for "all businesses".
  int id = 0;
  // Position in the list of zone names.
  int nameIdx = 0;
  // Of the first level; each further one costs priceFactor times the last.
  double price = 0;
  double priceFactor = 0;
  // Money per level and cycle, and the cycle's seconds.
  double profit = 0;
  double interval = 0;
  // 1 makes the first level free.
  int special = 0;
  // Milestone dots shown on the row.
  int milestone = 0;
  RECORD_FIELDS(worldId, id, nameIdx, price, priceFactor, profit, interval, special, milestone)
};

struct BusinessMilestoneConfig final : IBuff {
  BusinessMilestoneConfig() = default;
  // Only the buff of `source`, made `factor` times as strong: two notices merged into one.
  BusinessMilestoneConfig(const BusinessMilestoneConfig& source, double factor);

  fm::BuffType BuffType() const override { return buffType; }
  double BuffPower() const override { return buffPower; }
  int BuffTarget() const override { return buffTarget; }

  int id = 0;
  // The business whose level is watched; 0 watches the lowest level of all.
  int unlockID = 0;
  double unlockCount = 0;
  fm::BuffType buffType = fm::BuffType::Invalid;
  int buffTarget = 0;
  double buffPower = 0;
  // Filled in when the world sorts its milestones.
  double prevUnlockCount = 0;
  double unlockCountDelta = 0;
  RECORD_FIELDS(id, unlockID, unlockCount, buffType, buffTarget, buffPower, prevUnlockCount, unlockCountDelta)
};

namespace BusinessMilestoneConfigListExtension {
// "10, 25, 50", or "none".
std::string UnlockPointsAsString(const std::vector<BusinessMilestoneConfig>& milestones);
}  // namespace BusinessMilestoneConfigListExtension

struct BusinessSkinConfig {
  int id = 0;
  // Unlocked by one renovation that gains 10 to this power in fame points.
  int notation = 0;
  RECORD_FIELDS(id, notation)
};

}  // namespace fm
