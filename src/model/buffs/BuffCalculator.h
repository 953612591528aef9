// Folds every active buff of a world into factors and hands them to their users. On the way it counts the milestones
// reached and keeps the mission up to date.
#pragma once

#include <string_view>

#include "engine/core/OrderedMap.h"
#include "engine/text/Format.h"
#include "model/Enums.h"

namespace fm {

class IBuff;
class PlayerWorldData;
class WorldContext;

class BuffCalculator {
 public:
  explicit BuffCalculator(PlayerWorldData& world) : pwd_(world) {}

  // Folds one buff into the running calculation. `source` names the giver in the log, and `detail` fills
  // its {0}; the two are joined only when a line is written, since every purchase folds hundreds of buffs.
  void AddOne(const IBuff* bp, std::string_view source, const FormatArg& detail = "");

  // Starts from neutral values every time. The skips leave buffs out, for pricing offline time. True when a mission
  // was just completed or a new one was chosen.
  bool CalculateAndApplyBoost(WorldContext& cc, OfflineBuffSource skipSource = OfflineBuffSource::None,
                              OfflineBuffSource skipSource2 = OfflineBuffSource::None);

  // The factors that the last calculation arrived at, for the debug tools.
  std::string debugText() const;

  // The first calculation raises no notices: what it finds was reached in an earlier run.
  bool firstTime = true;

 private:
  struct Factors {
    double globalSpeedBuffCache = 1;
    double globalProfitBuffCache = 1;
    double globalCostMultiplierCache = 1;
    double famePointBoostEffectCache = 1;
    double famePointGainedOnPrestige = 1;
    double offlineEarningBoostEffectCache = 1;
    double flyingItemMoneyBoostEffectCache = 1;
    double spinwheelCooldownBoostEffectCache = 1;
    double vipCooldownBoostEffectCache = 1;
    double rareVipBoostCache = 1;
    double epicVipBoostCache = 1;
    double rareFameItemBoostCache = 1;
    double epicFameItemBoostCache = 1;
  };

  void StartOver();
  int FoldMilestones(WorldContext& cc, bool choosingMission);
  void UpdateMissionProgress(bool newMission);
  void FoldCaretakers(bool withSkills);
  void ApplyFame();
  void ApplyToBusinesses(WorldContext& cc);
  void ApplyToFeatures();
  void ApplyMilestoneTotal(WorldContext& cc, int total);
  int MilestoneReached(int group) const;

  PlayerWorldData& pwd_;

  // Working state. The maps are cleared rather than rebuilt, since this runs after every purchase.
  Factors factors_;
  OrderedMap<int, double> speedBuffsCache;
  OrderedMap<int, double> profitBuffsCache;
  OrderedMap<int, double> costMultipliersCache;
  // Levels by business id; -1 holds the sum of all and 0 the lowest.
  OrderedMap<int, double> ownedCountCache;
  OrderedMap<int, int> milestoneCache;
};

}  // namespace fm
