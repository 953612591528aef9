// Where the model gets a world's configuration from. Each table is a copy for the caller to keep.
#pragma once

#include "model/config/FameItemConfig.h"
#include "model/config/WorldConfig.h"

namespace fm {

class WorldTables {
 public:
  virtual ~WorldTables() = default;

  // Never null, and the same record at every call with that id.
  virtual std::shared_ptr<WorldConfig> GameConfigByWorld(int worldId) = 0;

  virtual std::vector<BusinessConfig> BusinessByWorld(int worldId) = 0;
  virtual std::vector<BusinessSkinConfig> BusinessSkinByWorld(int worldId) = 0;
  virtual std::vector<BusinessMilestoneConfig> MilestonesByWorld(int worldId) = 0;
  virtual std::vector<StageConfig> StageByWorld(int worldId) = 0;
  virtual std::vector<ClawRewardConfig> ClawRewardByWorld(int worldId) = 0;
  virtual std::vector<VipRarityConfig> VipRaritiesByWorld(int worldId) = 0;
  virtual std::vector<VipExtraRollConfig> VipExtraRollByWorld(int worldId) = 0;
  virtual std::vector<VipNamesConfig> VipNamesByWorld(int worldId) = 0;
  virtual std::vector<SpecialVipConfig> specialVipByWorld(int worldId) = 0;
  virtual std::vector<FameItemRarityConfig> FameItemRaritiesByWorld(int worldId) = 0;
  virtual std::vector<FameItemExtraConfig> FameItemExtraConfigsByWorld(int worldId) = 0;
};

}  // namespace fm
