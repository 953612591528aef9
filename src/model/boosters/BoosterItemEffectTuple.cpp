/*
 * Turns a booster's effect into display text, with CurrencyTuple splitting the number into a value
 * and its notation.
 */
#include "model/boosters/BoosterItemEffectTuple.h"

#include "engine/text/Format.h"
#include "model/text/CurrencyTuple.h"

namespace fm {

std::string BoosterItemEffectTuple::PrintReward() const {
  return Format("{0} {1}", boosterItemType, PrintRewardNoTypePrefix());
}

std::string BoosterItemEffectTuple::PrintRewardNoTypePrefix() const {
  return CurrencyTuple(effectValue).ToString();
}

std::string BoosterItemEffectTuple::PrintRewardNoTypePrefixSeparatePosfix() const {
  const CurrencyTuple value(effectValue);
  // The markup sets the notation at 80 percent size, so 1.235 M shows a smaller M below 1.235.
  return Format("{0}\n<size=80%>{1}</size>", value.GetValue(), value.GetNotation());
}

}  // namespace fm
