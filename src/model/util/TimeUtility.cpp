/*
 * Reads the local clock and converts units of time, with sums and products that stop at the ends
 * of the 64-bit range instead of wrapping.
 */
#include "model/util/TimeUtility.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Numeric.h"
#include "engine/platform/Clock.h"
#include "engine/text/Dates.h"

namespace fm::TimeUtility {

namespace {

std::int64_t Times(std::int64_t count, std::int64_t unit) {
  using Limits = std::numeric_limits<std::int64_t>;
  // The count is clamped before the multiplication, because afterwards it would be too late. Both
  // quotients round toward zero, so the product fits: with a unit of 3600, a count of 2 passes
  // unchanged and gives 7200.
  return std::clamp(count, Limits::min() / unit, Limits::max() / unit) * unit;
}

}  // namespace

std::int64_t GetEpochFromCurrentDateTime() {
  return Engine::Get().GetClock().LocalSeconds();
}

std::string CurrentTime() {
  return Dates::GeneralText(GetEpochFromCurrentDateTime());
}

std::int64_t GetEpochDifferenceFromTwoEpoch(std::int64_t old, std::int64_t now) {
  return SaturatingSubtract(now, old);
}

std::int64_t GetFutureEpoch_ByCurrentByDay(std::int64_t epoch, std::int64_t day) {
  return SaturatingAdd(epoch, Times(day, kSecondsPerDay));
}

std::int64_t HoursToMinutes(std::int64_t a) {
  return Times(a, kSecondsPerHour / kSecondsPerMinute);
}

std::int64_t HoursToSeconds(std::int64_t a) {
  return Times(a, kSecondsPerHour);
}

}  // namespace fm::TimeUtility
