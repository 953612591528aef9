// The device's clock as the game reads it, and conversions between units of time.
#pragma once

#include <cstdint>
#include <string>

namespace fm::TimeUtility {

inline constexpr std::int64_t kSecondsPerMinute = 60;
inline constexpr std::int64_t kSecondsPerHour = 3600;
inline constexpr std::int64_t kSecondsPerDay = 86400;

// Seconds since 1970 on the local wall clock, so the UTC offset is part of the value.
std::int64_t GetEpochFromCurrentDateTime();
// The local date and time, for debug texts.
std::string CurrentTime();

// Results stop at the ends of the 64-bit range.
std::int64_t GetEpochDifferenceFromTwoEpoch(std::int64_t old, std::int64_t now);
std::int64_t GetFutureEpoch_ByCurrentByDay(std::int64_t epoch, std::int64_t day);
std::int64_t HoursToMinutes(std::int64_t a);
std::int64_t HoursToSeconds(std::int64_t a);

// Despite the name, the seconds since that day began.
constexpr std::int64_t FindDaysNumber(std::int64_t epoch) {
  return epoch % kSecondsPerDay;
}

}  // namespace fm::TimeUtility
