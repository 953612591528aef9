/*
 * Supplies the configuration tables of a world from two sources: rows held in `_gc`, and JSON
 * tables packaged with the game. Some getters prefer the first and fall back on the second, others
 * read the packaged table alone, and the claw rewards come from `_gc` alone. Most of the rows that
 * can come from `_gc` are read through the WorldConfig that GameConfigByWorld builds, so until it
 * has been called for a world, those getters give the packaged rows.
 */
#include "control/assets/ConfigManager.h"

#include <algorithm>

#include "control/assets/AssetManager.h"
#include "model/text/TextUtility.h"
#include "model/text/TranslationData.h"

namespace fm {

// The file name is the stem followed by the world's number, so stem `stages` and world 2 read
// `stages2`. A missing file and an unreadable one both leave `rows` unset, and `file` then picks
// the wording of the error. A table that parses to no rows is no error.
template <class Row>
std::vector<Row> ConfigManager::Packaged(const std::string& stem, int worldId) {
  const std::string name = stem + ToText(worldId);
  const std::shared_ptr<TextAsset> file = _am.LoadFile(ConfBundleName, name);
  std::optional<std::vector<Row>> rows = file ? TextUtility::GetJsonArray<Row>(file->text) : std::nullopt;
  if (!rows) {
    throw FatalError(Format("The table {0} {1}", AssetManager::PathOf(ConfBundleName, name),
                            file ? "cannot be read" : "is missing"));
  }
  // The explicit move is needed because `*rows` is not a plain local variable, and would otherwise
  // be copied.
  return std::move(*rows);
}

// Empty rows mean that the server gave none, so a server table cannot be used to say that a world
// has no rows.
template <class Row>
std::vector<Row> ConfigManager::ServerElsePackaged(const char* label, std::vector<Row> rows, const std::string& stem,
                                                   int worldId) {
  KEP::Trace("{0} from {1} {2}", label, rows.empty() ? "Local" : "Server", worldId);
  return rows.empty() ? Packaged<Row>(stem, worldId) : rows;
}

// The member pointer picks the table. The lookup uses find because operator[] would add a null
// world, which the dereference could not survive; an unbuilt world gives empty rows instead.
template <class Row>
std::vector<Row> ConfigManager::RowsOfBuiltWorld(std::vector<Row> WorldConfig::*table, int worldId) const {
  const auto world = _wcMap.find(worldId);
  return world != _wcMap.end() ? (*world->second).*table : std::vector<Row>();
}

// Builds the world on the first request and hands out the same shared object afterwards, so a
// change made through one holder is seen by the others.
std::shared_ptr<WorldConfig> ConfigManager::GameConfigByWorld(int worldId) {
  std::shared_ptr<WorldConfig>& world = _wcMap[worldId];
  if (!world) world = std::make_shared<WorldConfig>(_gc, worldId);
  return world;
}

std::vector<BusinessConfig> ConfigManager::BusinessByWorld(int worldId) {
  return ServerElsePackaged("BusinessByWorld", RowsOfBuiltWorld(&WorldConfig::businessConfigs, worldId), _mc.business,
                            worldId);
}

std::vector<VipRarityConfig> ConfigManager::VipRaritiesByWorld(int worldId) {
  return ServerElsePackaged("VipRaritiesByWorld", RowsOfBuiltWorld(&WorldConfig::vipRarityConfigs, worldId),
                            _mc.vip_rarity, worldId);
}

std::vector<VipExtraRollConfig> ConfigManager::VipExtraRollByWorld(int worldId) {
  return ServerElsePackaged("VipExtraRollByWorld", RowsOfBuiltWorld(&WorldConfig::vipExtraRollConfigs, worldId),
                            _mc.vip_randomrate, worldId);
}

std::vector<SpecialVipConfig> ConfigManager::specialVipByWorld(int worldId) {
  return ServerElsePackaged("Special Vip", RowsOfBuiltWorld(&WorldConfig::specialVipConfig, worldId),
                            _mc.special_caretaker, worldId);
}

std::vector<SpecialVisitorConfig> ConfigManager::specialVisitorByWorld(int worldId) {
  return ServerElsePackaged("Special Visitor", RowsOfBuiltWorld(&WorldConfig::specialVisitorConfig, worldId),
                            _mc.special_visitor, worldId);
}

// Filters `_gc` directly, so unlike the getters above it can give server rows before the world is
// built.
std::vector<StageConfig> ConfigManager::StageByWorld(int worldId) {
  return ServerElsePackaged("StageByWorld", RowsOfWorld(_gc.stageConfigs, worldId), _mc.stages, worldId);
}

// From here to FameItemExtraConfigsByWorld the packaged table is the only source, so each world
// asked for must have its file, or Packaged throws.
std::vector<BusinessSkinConfig> ConfigManager::BusinessSkinByWorld(int worldId) {
  return Packaged<BusinessSkinConfig>(_mc.buildingskin, worldId);
}

std::vector<BusinessMilestoneConfig> ConfigManager::MilestonesByWorld(int worldId) {
  return Packaged<BusinessMilestoneConfig>(_mc.milestone, worldId);
}

std::vector<FlyingItemConfig> ConfigManager::FlyingItemByWorld(int worldId) {
  return Packaged<FlyingItemConfig>(_mc.flyingitem, worldId);
}

std::vector<VipNamesConfig> ConfigManager::VipNamesByWorld(int worldId) {
  return Packaged<VipNamesConfig>(_mc.vip_names, worldId);
}

std::vector<FameItemRarityConfig> ConfigManager::FameItemRaritiesByWorld(int worldId) {
  return Packaged<FameItemRarityConfig>(_mc.fameitem_rarity, worldId);
}

std::vector<FameItemExtraConfig> ConfigManager::FameItemExtraConfigsByWorld(int worldId) {
  return Packaged<FameItemExtraConfig>(_mc.fameitem_randomrate, worldId);
}

// The world is ignored: all worlds share the rows of entry 0.
std::vector<ClawRewardConfig> ConfigManager::ClawRewardByWorld(int /*worldId*/) {
  return _gc.ClawMachineConfigs.at(0).RewardRows();
}

void ConfigManager::LoadTranslation(const std::string& lang) {
  // The code may come from a save, which must neither stop the game nor choose a file.
  const auto& known = TranslationData::LANGUAGES;
  // The match is exact, so a code that differs only in case counts as unknown and gets the first
  // language in the list.
  const bool isKnown = std::ranges::find(known, lang) != known.end();
  if (!isKnown) KEP::Critical("Unknown language: {0}", lang);
  _am.LoadCopy(CopyBundleName, isKnown ? lang : known.front());
}

}  // namespace fm
