// A world's caretakers: the hire roll, who manages which business, the skill timers and the sale.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "model/caretakers/VipData.h"
#include "model/config/VipConfig.h"

namespace fm {

class BusinessData;
class WorldTables;
struct WorldConfig;

class VipList {
 public:
  static constexpr int AssignToNoBusiness = -2;

  VipList(int worldId, WorldTables& cm, const WorldConfig& config,
          const std::vector<std::shared_ptr<BusinessData>>& businesses);

  // Special caretakers are not counted.
  int numberOfVip() const;
  std::shared_ptr<VipData> ActiveVipByBusiness(int businessId) const;
  std::shared_ptr<VipData> GetVipData_ById(int id) const;
  std::shared_ptr<VipData> getVipData_ByBooster(BoosterType boosterType) const;

  // A new era: only the premium caretakers stay, unassigned and rested.
  void InitFromConfigAndBusiness(const std::vector<std::shared_ptr<BusinessData>>& businesses);
  void ResetDictionary();
  void RandomizeBonusRolls();
  // Gives every special row its caretaker, with the row's present values and a newly drawn skin.
  void InjectSpecialVip();

  // `riggedFor` Common is an ordinary hire, the only kind that raises the price. None, with the price as it was, when
  // no row of the rarity table qualifies.
  std::shared_ptr<VipData> RollGacha(int businessId, double price, std::string_view hireCurrency, RarityRank riggedFor);
  int RollGachaAddChance(const VipRarityConfig& row, int extraPercent);
  std::shared_ptr<VipData> GenerateNewVip(int businessId, const VipRarityConfig& row, double price,
                                          std::string_view hireCurrency);
  std::string GenerateName(bool male) const;

  // `position` is in `owned`. Returns the position of the business's former caretaker, or -1.
  int AssignVipAsManager(int businessId, int position);
  // Returns the price that was paid, or 0 when there is nobody to sell.
  double SellVip(int id);

  void ActivateBuff(int businessId);
  // True when the skill of an assigned caretaker has ended.
  bool UpdateTimers(float dt);
  bool ResumeTimer(float offlineSeconds);
  // Winds every timer back.
  void AddTimer(float seconds);

  // Reads the stored list over this one and repairs it. Whoever holds a caretaker still holds the same one afterwards.
  void Load(const Json& stored, const std::vector<std::shared_ptr<BusinessData>>& businesses);

  std::vector<std::shared_ptr<VipData>> owned;
  // The place of the last hire in the cycle of bonus rolls.
  int numberOfRolls = 0;
  // Hires in this era: the exponent of the next price.
  int priceFactor = 0;
  int capacity = kCapacity;
  bool LastVideoFailed = false;
  int skeletonSlotCount = VipData::kSkeletonSlots;
  RECORD_FIELDS(owned, numberOfRolls, priceFactor, capacity, LastVideoFailed, skeletonSlotCount)

  std::vector<VipRarityConfig> rarities;
  std::vector<SpecialVipConfig> specials;
  std::vector<VipNamesConfig> names;
  std::vector<VipExtraRollConfig> extraRollConfig;
  // Business id to position in `owned`, or -1.
  OrderedMap<int, int> activeVipByBusiness;
  // For each bonus row, the hire of this cycle that it applies to.
  std::vector<int> bonusRolls;
  // Written by the buff calculation. They do not weigh the roll.
  double rareBoostCache = 1;
  double epicBoostCache = 1;
  std::vector<VipRarityConfig> lastRollRarities;
  std::vector<int> lastRollGachaWeight;

 private:
  static constexpr int kCapacity = 50;

  std::shared_ptr<VipData> FindSpecial(BoosterType boosterType) const;
  VipData* ManagerAt(int position) const;
  // `bonusIndex` is the bonus row of the hire, or -1.
  void FillPool(RarityRank riggedFor, int bonusIndex);
  const VipRarityConfig& DrawFromPool() const;
  int NextId() const;
  void DropUnknownSpecials();
  void RepairIds();

  const WorldConfig* wc_;
};

}  // namespace fm
