// Each world's configuration: the rows that the game configuration carries for it, or else its packaged tables.
#pragma once

#include <map>

#include "model/config/GameConfig.h"
#include "model/config/MetaConfig.h"
#include "model/config/WorldConfig.h"
#include "model/config/WorldTables.h"

namespace fm {

class AssetManager;

// A packaged table that is missing or broken is a FatalError that names it.
class ConfigManager final : public WorldTables {
 public:
  static constexpr const char* ConfBundleName = "conf";
  static constexpr const char* CopyBundleName = "copy";

  // Keeps a copy: a configuration that arrives later counts from the next start.
  ConfigManager(AssetManager& am, GameConfig gc) : _am(am), _gc(std::move(gc)) {}

  std::shared_ptr<WorldConfig> GameConfigByWorld(int worldId) override;

  // From the world's record, if that has been built and has the rows.
  std::vector<BusinessConfig> BusinessByWorld(int worldId) override;
  std::vector<VipRarityConfig> VipRaritiesByWorld(int worldId) override;
  std::vector<VipExtraRollConfig> VipExtraRollByWorld(int worldId) override;
  std::vector<SpecialVipConfig> specialVipByWorld(int worldId) override;
  std::vector<SpecialVisitorConfig> specialVisitorByWorld(int worldId);
  // From the configuration, if that has the rows.
  std::vector<StageConfig> StageByWorld(int worldId) override;

  // Always packaged, and read again at every call.
  std::vector<BusinessSkinConfig> BusinessSkinByWorld(int worldId) override;
  std::vector<BusinessMilestoneConfig> MilestonesByWorld(int worldId) override;
  std::vector<FlyingItemConfig> FlyingItemByWorld(int worldId);
  std::vector<VipNamesConfig> VipNamesByWorld(int worldId) override;
  std::vector<FameItemRarityConfig> FameItemRaritiesByWorld(int worldId) override;
  std::vector<FameItemExtraConfig> FameItemExtraConfigsByWorld(int worldId) override;

  // The same for every world.
  std::vector<ClawRewardConfig> ClawRewardByWorld(int worldId) override;
  const BoosterConfig& BoosterItemByWorld(int worldId) { return GameConfigByWorld(worldId)->boosterConfig; }
  const fm::ExtraConfig& ExtraConfig() const { return _gc.extraConfig; }

  void LoadTranslation(const std::string& lang);

 private:
  template <class Row>
  std::vector<Row> Packaged(const std::string& stem, int worldId);
  template <class Row>
  std::vector<Row> ServerElsePackaged(const char* label, std::vector<Row> rows, const std::string& stem, int worldId);
  template <class Row>
  std::vector<Row> RowsOfBuiltWorld(std::vector<Row> WorldConfig::*table, int worldId) const;

  AssetManager& _am;
  MetaConfig _mc;
  GameConfig _gc;
  std::map<int, std::shared_ptr<WorldConfig>> _wcMap;
};

}  // namespace fm
