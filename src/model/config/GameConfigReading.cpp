#include <functional>
#include <unordered_map>

#include "model/config/GameConfig.h"

namespace fm {
namespace {

// Rows that a listed row may start from, by their key.
template <class Row, class Key>
class RowsByKey {
 public:
  RowsByKey(const std::vector<Row>& rows, Key key) : key_(key) {
    // The first of a repeated key is the one that a lookup by key would find.
    for (const Row& row : rows) rows_.try_emplace(std::invoke(key_, row), &row);
  }
  const Row* Find(const Row& listed) const {
    const auto found = rows_.find(std::invoke(key_, listed));
    return found != rows_.end() ? found->second : nullptr;
  }

 private:
  Key key_;
  std::unordered_map<std::decay_t<std::invoke_result_t<Key, const Row&>>, const Row*> rows_;
};

// Rereads a list of the configuration, so that each listed row starts from the built-in row with its key. A row that
// leaves its key out has the key of a new row. `restart` clears what a row may not take from the built-in one.
template <class Row, class Key>
void ReadByIdentity(const Json& config, std::string_view name, std::vector<Row>& rows, const std::vector<Row>& builtIn,
                    Key key, void (*restart)(Row&, const Json&) = nullptr) {
  const Json* listed = config.Find(name);
  if (!listed || listed->IsNull()) return;
  const RowsByKey<Row, Key> known(builtIn, key);
  rows.clear();
  rows.reserve(listed->Items().size());
  for (const Json& item : listed->Items()) {
    Row row;
    ReadJsonValue(item, row);
    if (const Row* start = known.Find(row)) {
      row = *start;
      if (restart) restart(row, item);
      ReadJsonValue(item, row);
    }
    rows.push_back(std::move(row));
  }
}

bool Lists(const Json& item, std::string_view member) {
  const Json* value = item.Find(member);
  return value && !value->IsNull();
}

}  // namespace

std::optional<GameConfig> GameConfig::ReadOverBuiltIn(const Json& json) {
  std::optional<GameConfig> config(std::in_place);
  if (!json.IsObject() || !ReadJsonValue(json, *config)) return std::nullopt;
  // The lists with built-in rows. The others start empty, so that each of their rows is a new one anyway, and so is
  // the claw machine's one row, which the first listed row is read over.
  const GameConfig builtIn;
  ReadByIdentity(json, "iapConfigs", config->iapConfigs, builtIn.iapConfigs, &IAPConfig::iapType);
  ReadByIdentity(json, "boosterConfigs", config->boosterConfigs, builtIn.boosterConfigs, &BoosterConfig::worldId);
  ReadByIdentity(json, "ufoConfigs", config->ufoConfigs, builtIn.ufoConfigs, &UFOConfig::worldId);
  // Rewards have no identity: a package that lists its rewards has exactly those.
  ReadByIdentity(
      json, "packageConfigs", config->packageConfigs, builtIn.packageConfigs, &PackageConfig::packageId,
      +[](PackageConfig& row, const Json& item) {
        if (Lists(item, "rewardList")) row.rewardList.clear();
      });
  return config;
}

}  // namespace fm
