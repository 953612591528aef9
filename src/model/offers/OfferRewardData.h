// One reward of a package.
#pragma once

#include <cstdint>
#include <string>

#include "model/Enums.h"

namespace fm {

struct OfferRewardData {
  bool IsBonusReward() const { return BonusValue > 0; }
  // The bonus counts only in whole hundreds: 50 adds nothing, 100 doubles.
  std::int64_t GetTotalRewardValue() const;
  // Empty for the kinds that have no text.
  std::string GetRewardString() const;

  OfferRewardType Type{};
  std::int64_t RewardValue = 0;
  // Percent.
  float BonusValue = 0;
};

}  // namespace fm
