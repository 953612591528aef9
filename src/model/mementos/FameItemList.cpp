/*
 * Runs the crafting of mementos and the slots that hold them. The next reward is drawn ahead:
 * CreateNewPossibleRewardArray weighs the rarity rows and picks one, and CraftFameItem turns that
 * pick into an item and draws again. A count of crafts, taken in cycles, decides when a bonus row
 * changes the weights. An item made for an occupied slot waits in _tempfFameItemData until
 * ReplaceFameItem puts it in. Code that changes the count or the bonus numbers must do so before
 * the next draw, which reads both.
 */
#include "model/mementos/FameItemList.h"

#include <algorithm>

#include "engine/core/Numeric.h"
#include "framework/KEP.h"
#include "model/config/WorldTables.h"
#include "model/player/PlayerData.h"
#include "model/text/EnumTranslator.h"
#include "model/text/TextUtility.h"
#include "model/util/RandomUtility.h"
#include "model/util/Repair.h"
#include "model/util/TimeUtility.h"

namespace fm {

namespace {

// This bonus rate is no percentage: it shuts the other rarities out.
constexpr int kGuaranteed = 100;

// The step for rolling a power, as a fraction for the buffs measured in percent: a
// fameItemPercentTick of 1 gives 0.01.
double PowerTick(BuffType type, const ExtraConfig& config) {
  const bool isPercent = type == BuffType::ReduceUpgradeCostAllBusiness || type == BuffType::ReduceCooldownAllVip ||
                         type == BuffType::ReduceSpinwheelCooldown;
  return isPercent ? config.fameItemPercentTick / 100 : config.fameItemPowerTick;
}

// A weight of 40 with an own rate of 50 becomes 60. At an own rate of 100 the weight stays as it
// is, because the rivals drop to 0 and no raise is needed. The 64-bit type leaves room for the
// product.
std::int64_t WithBonus(std::int64_t weight, int ownRate, int rivalRate) {
  if (rivalRate == kGuaranteed) return 0;
  return ownRate == kGuaranteed ? weight : weight + weight * ownRate / 100;
}

bool HasText(BuffType type) {
  return type != BuffType::Invalid && IsEnumMember(type);
}

bool CanBeShown(const FameItemRarityConfig& row) {
  return HasText(row.buffType) && IsEnumMember(row.rarityRank);
}

}  // namespace

FameItemList::FameItemList(int worldId, WorldTables& cm, const WorldConfig& config, PlayerWorldData& world)
    : cm_(&cm), wc_(&config), pwd_(&world) {
  LoadFromConfig(worldId);
  OpenSlots(MinSlots());
  InitExtraWhenApplyArray();
  CreateNewPossibleRewardArray();
}

void FameItemList::LoadFromConfig(int worldId) {
  _extraConfigs = cm_->FameItemExtraConfigsByWorld(worldId);
  _rarityConfigs = cm_->FameItemRaritiesByWorld(worldId);
}

// Picks, for each bonus row, the one craft of the cycle that gets its bonus. Adding 1 lets the
// last number of the range be drawn, and the saturating sum keeps an end at the int limit from
// overflowing.
void FameItemList::InitExtraWhenApplyArray() {
  extraWhenApplyIndexArray.clear();
  for (const FameItemExtraConfig& row : _extraConfigs) {
    extraWhenApplyIndexArray.push_back(RandomUtility::Int(row.rollRangeStart, SaturatingAdd(row.rollRangeEnd, 1)));
  }
}

// Crafts done in the current cycle, whose length is the end of the last row; the rows must
// therefore be in ascending order. With an end of 30, 62 crafts give 2. No rows, or an end of 0 or
// less, give 0 and avoid a division by zero.
int FameItemList::ExtraGachaNumber() const {
  const int cycle = _extraConfigs.empty() ? 0 : _extraConfigs.back().rollRangeEnd;
  return cycle > 0 ? realGachaNumber % cycle : 0;
}

// The pointer leads into _extraConfigs and is null for a craft without a bonus. Crafts are counted
// from 1 here, to match the ranges: after 2 crafts in the cycle, number 3 is looked up.
const FameItemExtraConfig* FameItemList::BonusRowOfNextCraft() const {
  const int craft = ExtraGachaNumber() + 1;
  LogRefStacktrace("CreateProbabilityArray",
                   Format("GachaNumber: {0}, Array: {1}", craft, TextUtility::PrintArray(extraWhenApplyIndexArray)));

  const auto found = std::ranges::find_if(_extraConfigs, [&](const FameItemExtraConfig& row) {
    return row.rollRangeStart <= craft && craft <= row.rollRangeEnd;
  });
  const auto row = static_cast<std::size_t>(found == _extraConfigs.end() ? 0 : found - _extraConfigs.begin());
  if (row >= std::min(_extraConfigs.size(), extraWhenApplyIndexArray.size())) return nullptr;
  if (extraWhenApplyIndexArray[row] != craft) return nullptr;

  LogRefStacktrace("CreateProbabilityArray", Format("Apply extra rate! GachaNumber: {0}", craft));
  return &_extraConfigs[row];
}

// Applies the craft's bonus first and the cached rate factor second. A Rare row of weight 30 with
// a rareRate of 50 becomes 45, and a factor of 2 makes it 90.
int FameItemList::WeightOf(const FameItemRarityConfig& row, const FameItemExtraConfig* bonus) const {
  const int rareRate = bonus ? bonus->rareRate : 0;
  const int epicRate = bonus ? bonus->epicRate : 0;
  std::int64_t weight = row.gachaWeight;
  switch (row.rarityRank) {
    case RarityRank::Epic: weight = WithBonus(weight, epicRate, rareRate); break;
    case RarityRank::Rare: weight = WithBonus(weight, rareRate, epicRate); break;
    case RarityRank::Common:
      if (rareRate == kGuaranteed || epicRate == kGuaranteed) weight = 0;
      break;
    default: LogRefCritical("CreateProbabilityArray", Format("RarityRank is undefined: {0}", row.rarityRank));
  }
  return SaturatingCast<int>(static_cast<double>(weight) * RateFactor(row.rarityRank));
}

double FameItemList::RateFactor(RarityRank rarity) const {
  if (rarity == RarityRank::Epic) return increaseEpicRateCache;
  return rarity == RarityRank::Rare ? increaseRareRateCache : 1;
}

void FameItemList::CreateProbabilityArray() {
  const FameItemExtraConfig* bonus = BonusRowOfNextCraft();
  _sumProbability = 0;
  _probabilityArray.clear();
  for (FameItemRarityConfig& row : _rarityConfigs) {
    if (row.gachaWeight <= 0) {
      LogRefCritical("CreateProbabilityArray",
                     Format("Config with GachaWeight=0 detected! Index: {0}", _probabilityArray.size()));
      // Written into the table itself, so the row is reported once and not at every draw.
      row.gachaWeight = 1;
    }
    _sumProbability = SaturatingAdd(_sumProbability, _probabilityArray.emplace_back(WeightOf(row, bonus)));
  }
}

void FameItemList::CreateNewPossibleRewardArray() {
  CreateProbabilityArray();
  _selectedIndex = RandomUtility::GachaGetIndexFromProbabilityArray(_probabilityArray);
}

std::shared_ptr<FameItemData> FameItemList::CraftFameItem(int slot, bool cheat) {
  if (!HasSlot(slot) || slot >= wc_->extraConfig.fameItemMaxSlot) {
    LogRefCritical("CraftFameItem", Format("Invalid fame item slot: {0}", slot));
    return nullptr;
  }
  const auto selected = static_cast<std::size_t>(_selectedIndex);
  if (selected >= _rarityConfigs.size() || !CanBeShown(_rarityConfigs[selected])) {
    LogRefCritical("CraftFameItem", Format("Invalid fame item config: {0}", _selectedIndex));
    // Without a new draw, the next craft would fail on the same row.
    CreateNewPossibleRewardArray();
    return nullptr;
  }

  const FameItemRarityConfig& row = _rarityConfigs[selected];
  auto item = std::make_shared<FameItemData>();
  // The counter is read but not advanced here.
  item->id = pwd_->pd.fameItemCraftOrderCount;
  item->name = Format("{0}_{1}", row.rarityRank, row.buffType);
  item->rarityRank = row.rarityRank;
  item->buffType = row.buffType;
  item->buffPower = static_cast<float>(
      RandomUtility::FloatTick(row.powerMin, row.powerMax + 1, PowerTick(row.buffType, wc_->extraConfig)));
  item->skillText = row.skillText;
  debugText = Format("{0}\nRank: {1}\nPower: {2}", TimeUtility::CurrentTime(), EnumTranslator::X(item->rarityRank),
                     EnumTranslator::X(*item));

  std::shared_ptr<FameItemData>& held = fameItems[static_cast<std::size_t>(slot)];
  // An empty slot takes the item at once; otherwise the old item stays until
  // ReplaceFameItem(true).
  if (CheckNull(*held)) held = item;
  _tempfFameItemData = item;
  tempSlotNumber = slot;

  // Cheated crafts leave the bonus cycle where it is.
  if (!cheat) ++realGachaNumber;
  // At 0 a new cycle starts, so each bonus row gets a new craft number before the next draw looks
  // at it.
  if (ExtraGachaNumber() == 0) InitExtraWhenApplyArray();
  CreateNewPossibleRewardArray();
  return item;
}

// For an occupied slot a refusal needs no work, since CraftFameItem left the old item in place.
void FameItemList::ReplaceFameItem(bool replace) {
  if (!replace) return;
  if (!_tempfFameItemData || !HasSlot(tempSlotNumber)) {
    LogRefCritical("ReplaceFameItem", Format("Fame item is null: {0}\nSlot number is invalid (if < 0): {1}",
                                             !_tempfFameItemData, tempSlotNumber));
    return;
  }
  LogRefStacktrace("ReplaceFameItem", Format("Replace fame item in slot number: {0}", tempSlotNumber));
  fameItems[static_cast<std::size_t>(tempSlotNumber)] = _tempfFameItemData;
}

void FameItemList::ExpandSlot(int count) {
  LogRefStacktrace("ExpandSlot", Format("OpenSlot: {0}", openSlot));
  const int wanted = SaturatingAdd(openSlot, count);
  const int maxSlot = wc_->extraConfig.fameItemMaxSlot;
  if (wanted > maxSlot) {
    LogRefStacktrace("ExpandSlot", Format("Fame Item Capacity is at maximum capacity: {0}", openSlot));
  }
  // A purchase past the limit opens what is left: 34 slots plus 5 end at 35 when that is the
  // maximum.
  OpenSlots(std::min(wanted, maxSlot));
}

int FameItemList::MinSlots() const {
  return std::max(0, wc_->extraConfig.fameItemMinSlot);
}

// Fills up with empty items and not with null pointers, because other methods dereference the
// entries unchecked. A lower count removes no entries.
void FameItemList::OpenSlots(int count) {
  openSlot = count;
  while (std::ssize(fameItems) < openSlot) fameItems.push_back(std::make_shared<FameItemData>());
}

bool FameItemList::HasSlot(int slot) const {
  return slot >= 0 && slot < std::ssize(fameItems);
}

// Gives the size of the list when every slot is taken, an index that HasSlot rejects.
int FameItemList::FindNextSlot() const {
  return static_cast<int>(std::ranges::find(fameItems, BuffType::Invalid, &FameItemData::buffType) - fameItems.begin());
}

int FameItemList::OwnedCount() const {
  return static_cast<int>(std::ssize(fameItems) -
                          std::ranges::count(fameItems, BuffType::Invalid, &FameItemData::buffType));
}

bool FameItemList::CheckNull(const FameItemData& item) {
  KEP::Log(KEPLogType::GameDebug, "Check Null Fame Item {0} {1} {2} {3}", item.rarityRank, item.buffType,
           item.buffPower, item.skillText);
  return item.rarityRank == RarityRank::Common && item.buffType == BuffType::Invalid && item.buffPower <= 0 &&
         item.skillText.empty();
}

void FameItemList::HardReset() {
  realGachaNumber = 0;
  // New objects instead of cleared ones, so whoever still shares an old item sees no change.
  for (auto& item : fameItems) item = std::make_shared<FameItemData>();
  _tempfFameItemData.reset();
  OpenSlots(MinSlots());
  InitExtraWhenApplyArray();
  CreateNewPossibleRewardArray();
}

void FameItemList::RepairAfterLoad() {
  int slotsInUse = 0;
  for (int slot = 0; HasSlot(slot); ++slot) {
    FameItemData& item = *fameItems[static_cast<std::size_t>(slot)];
    Repair::Member(item.rarityRank, RarityRank::Common);
    Repair::NotNegative(item.buffPower);
    if (HasText(item.buffType)) {
      slotsInUse = slot + 1;
    } else {
      // Clears the whole item, so that CheckNull and FindNextSlot agree that the slot is empty.
      item = FameItemData();
    }
  }

  const int maxSlot = wc_->extraConfig.fameItemMaxSlot;
  // The list has an entry for every slot that was bought, so it can stand in for a count that makes no sense.
  Repair::InRange(openSlot, 0, maxSlot, static_cast<int>(fameItems.size()));
  // Occupied slots stay open even if the saved count is lower: a count of 4 with an item in slot 6
  // opens 7. The minimum is applied last and wins over the maximum.
  OpenSlots(std::max(MinSlots(), std::min(std::max(openSlot, slotsInUse), maxSlot)));

  Repair::Count(realGachaNumber);
  if (extraWhenApplyIndexArray.size() != _extraConfigs.size()) InitExtraWhenApplyArray();
  CreateNewPossibleRewardArray();
}

std::string FameItemList::PrintStatus(double currentCrystal, double craftCost, double expandCost) const {
  const auto selected = static_cast<std::size_t>(_selectedIndex);
  return Format(
      "Current Crystal: {0}\nReal Gacha Number: {1}\nCraft Cost (FP): {2}\nExpand Cost (Crystal): {3}\n"
      "Gacha Number: {4}\nNext Reward: {5}\nFame Item List: {6}",
      CurrencyText(currentCrystal), realGachaNumber, CurrencyText(craftCost), CurrencyText(expandCost),
      ExtraGachaNumber(), selected < _rarityConfigs.size() ? PrintConfigPretty(_rarityConfigs[selected]) : "",
      PrintFameItemList());
}

std::string FameItemList::PrintConfigPretty(const FameItemRarityConfig& row) const {
  return Format("\nRarity: {0}\n{1}\nDefaultGachaWeight:{2}\nPower:{3}-{4}\nProbability: {5}\n{6}\n", row.rarityRank,
                row.buffType, row.gachaWeight, row.powerMin, row.powerMax,
                GetProbabilityPercentageString(row.rarityRank, row.gachaWeight),
                HasText(row.buffType) ? EnumTranslator::X(row.buffType) : "");
}

std::string FameItemList::PrintConfig(const FameItemRarityConfig& row) const {
  return Format("{0} [{1}] [W:{2}] [P:{3}-{4}] [{5}]", row.rarityRank, row.buffType, row.gachaWeight, row.powerMin,
                row.powerMax, GetProbabilityPercentageString(row.rarityRank, row.gachaWeight));
}

std::string FameItemList::PrintPoolConfigs() const {
  return TextUtility::PrintNumbered(_rarityConfigs, [this](const auto& row) { return PrintConfig(row); });
}

std::string FameItemList::PrintFameItemList() const {
  return TextUtility::PrintNumbered(fameItems, [](const auto& item) { return PrintFameItem(*item); });
}

std::string FameItemList::PrintFameItem(const FameItemData& item) {
  return Format("{0} [{1}] [P:{2}]", item.rarityRank, item.buffType, item.buffPower);
}

// A weight of 30 with a factor of 1 in a sum of 120 prints 25.00%. The floor of 1 prevents a
// division by zero.
std::string FameItemList::GetProbabilityPercentageString(RarityRank rarity, int weight) const {
  return Format("{0:0.00}%", weight * RateFactor(rarity) * 100 / std::max(1, _sumProbability));
}

void FameItemList::LogRefStacktrace(std::string_view fun, std::string_view msg) {
  KEP::RefStacktrace(TABLE_NAME, fun, msg);
}

void FameItemList::LogRefCritical(std::string_view fun, std::string_view msg) {
  KEP::RefCritical(TABLE_NAME, fun, msg);
}

}  // namespace fm
