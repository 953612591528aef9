// Small steps for making a value sound after it has been read from a save.
#pragma once

#include <type_traits>

#include "engine/core/Enum.h"

namespace fm::Repair {

// Leaves room to go on counting without overflow.
inline constexpr int kMaxCount = 2'000'000'000;

// Amounts matter most here: adding to a negative one would turn it into the cap.
template <class... T>
void NotNegative(T&... values) {
  ((values = values < 0 ? T{0} : values), ...);
}

inline void Count(int& value) {
  NotNegative(value);
  if (value > kMaxCount) value = kMaxCount;
}

template <class T>
void InRange(T& value, std::type_identity_t<T> min, std::type_identity_t<T> max, std::type_identity_t<T> fallback) {
  if (value < min || value > max) value = fallback;
}

template <NamedEnum T>
void Member(T& value, T fallback) {
  if (!IsEnumMember(value)) value = fallback;
}

}  // namespace fm::Repair
