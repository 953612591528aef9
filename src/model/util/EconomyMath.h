// The economy's maximum and minimum. They pass NaN on, so that it reaches the guard at the end of the formula.
#pragma once

namespace fm {

constexpr double MaxOf(double a, double b) {
  return a > b || a != a ? a : b;
}

constexpr double MinOf(double a, double b) {
  return a < b || a != a ? a : b;
}

}  // namespace fm
