/*
 * Supplies the claw machine's built-in settings and turns the flat settings into rows of prize,
 * weight and values, which the configuration check walks too.
 */
#include "model/config/ClawMachineConf.h"

namespace fm {

std::string ClawRewardConfig::PrintConfig() const {
  return ToJson(*this);
}

ClawMachineConf ClawMachineConf::GetDefault() {
  // The weights add up to 95, not 100, so none of them is a percentage.
  return {
      .crystalWeight = 15,
      .crystalRewards = {1, 5},
      .permaProfitWeight = 5,
      .permaProfitRewards = {0.1f},
      .permaSpeedWeight = 5,
      .permaSpeedRewards = {0.1f},
      .couponWeight = 10,
      .couponRewards = {1, 2, 3},
      .cashWeight = 50,
      .cashRewards = {1, 3, 5, 10},
      .rareCaretakerWeight = 5,
      .epicCaretakerWeight = 5,
      .cooldownMinute = 1,
      .maxPlayPerDay = 12,
  };
}

std::vector<ClawRewardConfig> ClawMachineConf::RewardRows() const {
  using enum ClawMachineRewardType;
  // The caretaker prizes have a weight but no values, so their lists stay empty.
  return {
      {CMCrystal, crystalWeight, crystalRewards},
      {CMPermaProfit, permaProfitWeight, permaProfitRewards},
      {CMPermaSpeed, permaSpeedWeight, permaSpeedRewards},
      {CMCoupon, couponWeight, couponRewards},
      {CMInGameCash, cashWeight, cashRewards},
      {CMRareCaretaker, rareCaretakerWeight, {}},
      {CMEpicCaretaker, epicCaretakerWeight, {}},
  };
}

}  // namespace fm
