// One world's share of the configuration. It holds copies, so it outlives the GameConfig that it was made from.
#pragma once

#include "model/config/GameConfig.h"

namespace fm {

struct WorldConfig {
  // A world without a booster row has an empty shop, and one without a flying-item row has all zeros there. Of
  // repeated rows the first counts.
  WorldConfig(const GameConfig& config, int worldId);

  std::vector<IAPConfig> iapConfigs;
  AdsConfig adsConfig;
  // A table is empty when the configuration has no rows for this world; WorldTables then reads the packaged one.
  std::vector<BusinessConfig> businessConfigs;
  std::vector<VipRarityConfig> vipRarityConfigs;
  std::vector<VipExtraRollConfig> vipExtraRollConfigs;
  BoosterConfig boosterConfig;
  Economy economy;
  GameplayMatrix gameplayMatrix;
  OfflineEarningConfig offlineEarningConfig;
  ClawMachineConf clawMachineConf;
  UFOConfig ufoConfig;
  ExtraConfig extraConfig;
  // The stages of all worlds; WorldTables::StageByWorld has this world's.
  std::vector<StageConfig> stageConfigs;
  std::vector<PackageConfig> packageConfigs;
  std::vector<SpecialVisitorConfig> specialVisitorConfig;
  std::vector<SpecialVipConfig> specialVipConfig;
  std::string world = "Earth";
};

}  // namespace fm
