// How the screens write an amount of money, as rich text in the player's number format.
#pragma once

#include "model/text/CurrencyTuple.h"

namespace fm {

// In percent of the digits' size.
inline constexpr const char* kScaleWordSize = "80";

// The digits, then a smaller scale word.
inline std::string OneLineDollars(double amount) {
  return CurrencyTuple(amount).ToDollarTMP();
}

// The digits, over a smaller scale word. `ending` follows whichever comes last.
inline std::string TwoLineDollars(double amount, std::string_view ending = {}) {
  const CurrencyTuple money(amount);
  return money.ToDollarBreakTMP(ending, kScaleWordSize).append(money.suffix.empty() ? ending : "");
}

}  // namespace fm
