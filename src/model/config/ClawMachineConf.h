// The claw machine's settings, and the prize table that follows from them.
#pragma once

#include "engine/json/Record.h"
#include "model/Enums.h"

namespace fm {

struct ClawRewardConfig {
  std::string PrintConfig() const;

  ClawMachineRewardType clawMachineRewardType{};
  int gachaWeight = 0;
  // A range or a list, as RandomUtility::FloatFromArray reads it.
  std::vector<float> rewardValues;
  RECORD_FIELDS(clawMachineRewardType, gachaWeight, rewardValues)
};

struct ClawMachineConf {
  static ClawMachineConf GetDefault();

  // One row for each kind of prize, in the order of the enum.
  std::vector<ClawRewardConfig> RewardRows() const;

  int crystalWeight = 0;
  std::vector<float> crystalRewards;
  int permaProfitWeight = 0;
  std::vector<float> permaProfitRewards;
  int permaSpeedWeight = 0;
  std::vector<float> permaSpeedRewards;
  int couponWeight = 0;
  std::vector<float> couponRewards;
  int cashWeight = 0;
  std::vector<float> cashRewards;
  int rareCaretakerWeight = 0;
  int epicCaretakerWeight = 0;
  int cooldownMinute = 0;
  int maxPlayPerDay = 0;
  RECORD_FIELDS(crystalWeight, crystalRewards, permaProfitWeight, permaProfitRewards, permaSpeedWeight,
                permaSpeedRewards, couponWeight, couponRewards, cashWeight, cashRewards, rareCaretakerWeight,
                epicCaretakerWeight, cooldownMinute, maxPlayPerDay)
};

}  // namespace fm
