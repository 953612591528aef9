// How the reward pop-ups write an amount of money.
#pragma once

#include "model/text/CurrencyTuple.h"

namespace fm {

// The digits, over a smaller scale word.
inline std::string TwoLineDollars(double amount) {
  return CurrencyTuple(amount).ToDollarBreakTMP("", "80");
}

}  // namespace fm
