// What using a booster gives, on its way to the command that applies it.
#pragma once

#include <string>

#include "model/Enums.h"

namespace fm {

struct BoosterItemEffectTuple {
  // "TimeWarp 1.235 M"
  std::string PrintReward() const;
  // "1.235 M"
  std::string PrintRewardNoTypePrefix() const;
  // The same on two lines.
  std::string PrintRewardNoTypePrefixSeparatePosfix() const;

  BoosterItemType boosterItemType{};
  // Money for a time warp, and the booster's power for the others.
  double effectValue = 0;
};

}  // namespace fm
