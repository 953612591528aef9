// The root of every tunable number. A new one is the built-in configuration; its per-world tables are empty, which
// means that the packaged ones are used.
#pragma once

#include "model/config/BoosterConfig.h"
#include "model/config/BusinessConfig.h"
#include "model/config/ClawMachineConf.h"
#include "model/config/IAPConfig.h"
#include "model/config/PackageConfig.h"
#include "model/config/SpecialVisitorConfig.h"
#include "model/config/StageConfig.h"
#include "model/config/Tunables.h"
#include "model/config/UFOConfig.h"
#include "model/config/VipConfig.h"

namespace fm {

struct GameConfig {
  // The first reason why the game cannot be played with these values, or none when it can. Whatever comes from
  // storage or the network passes this before it is used.
  std::optional<std::string> WhyUnplayable() const;

  // Reads a configuration that lists only what differs from the built-in one. A listed row of the store catalogue,
  // the package table, the booster shops or the flying items takes what it leaves out from the built-in row with the
  // same identity, and a row that no built-in one matches starts as a new row. None when the JSON does not fit.
  static std::optional<GameConfig> ReadOverBuiltIn(const Json& json);

  // The engagement service's cached copy is read at start-up, but nothing in it overrides the live record.
  void InitFromCachedData(const GameConfig& /*cached*/) {}

  std::vector<IAPConfig> iapConfigs = IAPConfig::GetDefault();
  AdsConfig adsConfig = AdsConfig::GetDefault();
  std::vector<BusinessConfig> businessConfigs;
  std::vector<VipRarityConfig> vipRarityConfigs;
  std::vector<VipExtraRollConfig> vipExtraRollConfigs;
  std::vector<BoosterConfig> boosterConfigs = BoosterConfig::GetDefault();
  Economy economy = Economy::GetDefault();
  GameplayMatrix gameplayMatrix = GameplayMatrix::GetDefault();
  OfflineEarningConfig offlineEarningConfig = OfflineEarningConfig::GetDefault();
  std::vector<ClawMachineConf> ClawMachineConfigs = {ClawMachineConf::GetDefault()};
  std::vector<UFOConfig> ufoConfigs = UFOConfig::GetDefault();
  ExtraConfig extraConfig = ExtraConfig::GetDefault();
  std::vector<StageConfig> stageConfigs;
  std::vector<PackageConfig> packageConfigs = PackageConfig::GetDefault();
  std::vector<SpecialVipConfig> specialVipConfigs;
  std::vector<SpecialVisitorConfig> specialVisitorConfigs;
  // "default", "cached" or "online".
  std::string source = "default";
  RECORD_FIELDS(iapConfigs, adsConfig, businessConfigs, vipRarityConfigs, vipExtraRollConfigs, boosterConfigs, economy,
                gameplayMatrix, offlineEarningConfig, ClawMachineConfigs, ufoConfigs, extraConfig, stageConfigs,
                packageConfigs, specialVipConfigs, specialVisitorConfigs, source)
};

// The rows of a table that belong to one world, in their order.
template <class Row>
std::vector<Row> RowsOfWorld(std::vector<Row> table, int worldId) {
  std::erase_if(table, [&](const Row& row) { return row.worldId != worldId; });
  return table;
}

}  // namespace fm
