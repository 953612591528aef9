// A prize won in the claw machine.
#pragma once

#include <string>

#include "engine/json/Record.h"
#include "model/Enums.h"

namespace fm {

struct ClawMachineReward {
  ClawMachineReward() = default;
  // A prize is never worth nothing: that is how an absent one is stored.
  ClawMachineReward(ClawMachineRewardType type, double value)
      : clawMachineRewardType(type), rewardValue(value > 0 ? value : 1) {}

  // Throws std::out_of_range for an unknown type.
  std::string PrintReward() const;

  ClawMachineRewardType clawMachineRewardType = ClawMachineRewardType::CMCrystal;
  double rewardValue = 0;
  RECORD_FIELDS(clawMachineRewardType, rewardValue)
};

}  // namespace fm
