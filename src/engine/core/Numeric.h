// The one way from floating point to an integer.
#pragma once

#include <concepts>
#include <limits>
#include <type_traits>

namespace fm {

// Cuts toward zero. A value beyond the type's range gives the nearest end of it, and NaN gives 0.
template <std::integral Int>
constexpr Int SaturatingCast(double value) {
  using Limits = std::numeric_limits<Int>;
  if (value != value) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<Int>(value);
}

// For counters and timestamps that may come from a file: the result stops at the end of the range.
template <std::signed_integral Int>
constexpr Int SaturatingAdd(Int a, std::type_identity_t<Int> b) {
  Int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b < 0 ? std::numeric_limits<Int>::min() : std::numeric_limits<Int>::max();
}

template <std::signed_integral Int>
constexpr void CountUp(Int& counter) {
  counter = SaturatingAdd(counter, 1);
}

template <std::signed_integral Int>
constexpr Int SaturatingSubtract(Int a, std::type_identity_t<Int> b) {
  Int difference = 0;
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b > 0 ? std::numeric_limits<Int>::min() : std::numeric_limits<Int>::max();
}

}  // namespace fm
