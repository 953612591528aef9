/*
 * Answers the time and the zone offset from the system, and keeps no state.
 */
#include "desktop/system/SystemClock.h"

#include <chrono>
#include <ctime>

namespace fm {

double SystemClock::UtcNow() const {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int SystemClock::UtcOffset(std::int64_t utcSeconds) const {
  const std::time_t moment = utcSeconds;
  std::tm local{};
  // The offset is the one in force at that moment, summer time included; a failed conversion gives
  // 0.
  return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

}  // namespace fm
