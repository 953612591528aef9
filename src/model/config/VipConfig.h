// The rows that caretakers are made from. Durations and cooldowns are seconds.
#pragma once

#include "engine/json/Record.h"
#include "model/Enums.h"

namespace fm {

// The ranges that a hired caretaker's skill is rolled from. A power whose two ends are 0 is left out.
struct VipRarityConfig {
  RarityRank Type = RarityRank::Common;
  std::string SkillText;
  float SpeedUpProfitMin = 0;
  float SpeedUpProfitMax = 0;
  float ProfitPerCycleMin = 0;
  float ProfitPerCycleMax = 0;
  float ReduceUpgradeCostMin = 0;
  float ReduceUpgradeCostMax = 0;
  float DurationMin = 0;
  float DurationMax = 0;
  float CooldownMin = 0;
  float CooldownMax = 0;
  int GachaWeight = 0;
  int worldId = 0;
  RECORD_FIELDS(Type, SkillText, SpeedUpProfitMin, SpeedUpProfitMax, ProfitPerCycleMin, ProfitPerCycleMax,
                ReduceUpgradeCostMin, ReduceUpgradeCostMax, DurationMin, DurationMax, CooldownMin, CooldownMax,
                GachaWeight, worldId)
};

NAMED_ENUM(WeightType, once1 = 1, once2, once3);

// One hire within the range has its Rare and Epic weights raised by these percentages.
struct VipExtraRollConfig {
  WeightType ExtraGachaRate{};
  int RollRangeStart = 0;
  int RollRangeEnd = 0;
  int RareRate = 0;
  int EpicRate = 0;
  int worldId = 0;
  RECORD_FIELDS(ExtraGachaRate, RollRangeStart, RollRangeEnd, RareRate, EpicRate, worldId)
};

struct VipNamesConfig {
  std::string male;
  std::string female;
  std::string lastName;
  RECORD_FIELDS(male, female, lastName)
};

// A Legendary caretaker, sold in the booster shop.
struct SpecialVipConfig {
  std::string Name;
  float SpeedUpProfit = 0;
  float ProfitPerCycle = 0;
  float ReducePrice = 0;
  int Duration = 0;
  int Cooldown = 0;
  float PassiveProfitMultiplier = 0;
  // Follows "VipLegendary" in the name of the figure's template.
  std::string SpinePrefab;
  int worldId = 0;
  // Crystals.
  int Price = 0;
  BoosterType boosterItemType{};
  RECORD_FIELDS(Name, SpeedUpProfit, ProfitPerCycle, ReducePrice, Duration, Cooldown, PassiveProfitMultiplier,
                SpinePrefab, worldId, Price, boosterItemType)
};

}  // namespace fm
