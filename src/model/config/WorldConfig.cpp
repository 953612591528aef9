/*
 * Cuts the whole game's configuration down to one world. Tables with rows per world pass through
 * RowsOfWorld, FirstOr reduces a table to a single row, and the shared blocks are copied
 * unchanged.
 */
#include "model/config/WorldConfig.h"

namespace fm {

namespace {

template <class Row>
Row FirstOr(const std::vector<Row>& rows, const Row& fallback) {
  // Returned by value, since the rows and the fallback can be temporaries that die with the
  // caller's expression; a reference would dangle.
  return rows.empty() ? fallback : rows.front();
}

BoosterConfig EmptyShop(int worldId) {
  BoosterConfig shop;
  shop.discount_price = shop.power = shop.price = {};
  shop.is_discount = shop.sale_tag = shop.type = shop.boosterType = {};
  shop.worldId = worldId;
  return shop;
}

}  // namespace

// The claw machine's row comes from the full table, without regard to worldId.
WorldConfig::WorldConfig(const GameConfig& config, int worldId)
    : iapConfigs(config.iapConfigs),
      adsConfig(config.adsConfig),
      businessConfigs(RowsOfWorld(config.businessConfigs, worldId)),
      vipRarityConfigs(RowsOfWorld(config.vipRarityConfigs, worldId)),
      vipExtraRollConfigs(RowsOfWorld(config.vipExtraRollConfigs, worldId)),
      boosterConfig(FirstOr(RowsOfWorld(config.boosterConfigs, worldId), EmptyShop(worldId))),
      economy(config.economy),
      gameplayMatrix(config.gameplayMatrix),
      offlineEarningConfig(config.offlineEarningConfig),
      clawMachineConf(FirstOr(config.ClawMachineConfigs, ClawMachineConf::GetDefault())),
      ufoConfig(FirstOr(RowsOfWorld(config.ufoConfigs, worldId), UFOConfig{.worldId = worldId})),
      extraConfig(config.extraConfig),
      stageConfigs(config.stageConfigs),
      packageConfigs(config.packageConfigs),
      specialVisitorConfig(RowsOfWorld(config.specialVisitorConfigs, worldId)),
      specialVipConfig(RowsOfWorld(config.specialVipConfigs, worldId)) {}

}  // namespace fm
