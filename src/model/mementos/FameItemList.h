// A world's memento slots, and the draw that fills them. The kind of the next memento is always drawn in advance.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/config/FameItemConfig.h"
#include "model/mementos/FameItemData.h"

namespace fm {

class PlayerWorldData;
class WorldTables;
struct WorldConfig;

class FameItemList {
 public:
  static constexpr const char* TABLE_NAME = "FameItemList";

  FameItemList(int worldId, WorldTables& cm, const WorldConfig& config, PlayerWorldData& world);

  void LoadFromConfig(int worldId);
  void InitExtraWhenApplyArray();
  // Crafts made in the current bonus cycle.
  int ExtraGachaNumber() const;
  void CreateProbabilityArray();
  void CreateNewPossibleRewardArray();

  // An empty slot takes the memento at once; an occupied one waits for ReplaceFameItem. A `cheat` does not raise the
  // price. None, and no change, for a slot that does not exist.
  std::shared_ptr<FameItemData> CraftFameItem(int slot, bool cheat);
  void ReplaceFameItem(bool replace);
  void ExpandSlot(int count);
  // Crystals.
  double ExpandSlotCost() const { return 100; }
  // The first empty slot, or the length of the list.
  int FindNextSlot() const;
  bool HaveEmptySlot() const { return FindNextSlot() < openSlot; }
  int OwnedCount() const;
  static bool CheckNull(const FameItemData& item);
  void HardReset();
  void RepairAfterLoad();

  // The memento of the last craft.
  const std::shared_ptr<FameItemData>& tempfFameItemData() const { return _tempfFameItemData; }
  // The weight of each rarity row in the next craft.
  const std::vector<int>& ProbabilityArray() const { return _probabilityArray; }

  std::string PrintStatus(double currentCrystal, double craftCost, double expandCost) const;
  std::string PrintConfigPretty(const FameItemRarityConfig& row) const;
  std::string PrintConfig(const FameItemRarityConfig& row) const;
  std::string PrintPoolConfigs() const;
  std::string PrintFameItemList() const;
  static std::string PrintFameItem(const FameItemData& item);
  std::string GetProbabilityPercentageString(RarityRank rarity, int weight) const;
  static void LogRefStacktrace(std::string_view fun, std::string_view msg);
  static void LogRefCritical(std::string_view fun, std::string_view msg);

  // Never shorter than `openSlot`, and longer after a hard reset. No element is null.
  std::vector<std::shared_ptr<FameItemData>> fameItems;
  // For each bonus row, the craft of this cycle that it applies to.
  std::vector<int> extraWhenApplyIndexArray;
  int openSlot = 0;
  // Paid crafts: the exponent of the next price.
  int realGachaNumber = 0;
  RECORD_FIELDS(fameItems, extraWhenApplyIndexArray, openSlot, realGachaNumber)

  int tempSlotNumber = 0;
  std::string debugText;
  // Written by the buff calculation. Starting from 0 makes its first run draw the next memento again.
  double increaseRareRateCache = 0;
  double increaseEpicRateCache = 0;

 private:
  const FameItemExtraConfig* BonusRowOfNextCraft() const;
  int WeightOf(const FameItemRarityConfig& row, const FameItemExtraConfig* bonus) const;
  double RateFactor(RarityRank rarity) const;
  bool HasSlot(int slot) const;
  int MinSlots() const;
  void OpenSlots(int count);

  WorldTables* cm_;
  const WorldConfig* wc_;
  PlayerWorldData* pwd_;
  std::vector<FameItemRarityConfig> _rarityConfigs;
  std::vector<FameItemExtraConfig> _extraConfigs;
  std::vector<int> _probabilityArray;
  int _sumProbability = 0;
  int _selectedIndex = 0;
  std::shared_ptr<FameItemData> _tempfFameItemData;
};

}  // namespace fm
