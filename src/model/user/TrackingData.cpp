/*
 * Sets up the tracking record and adds up total play time from the differences between successive
 * calls of SetStartTime.
 */
#include "model/user/TrackingData.h"

#include "engine/Engine.h"
#include "engine/core/Numeric.h"
#include "engine/platform/Clock.h"

namespace fm {

std::int64_t TrackingData::GetCurrentTime() {
  return Engine::Get().GetClock().UtcSeconds();
}

// Expects startingTime to be 0 still; otherwise SetStartTime would add the time since then to the
// total just cleared.
void TrackingData::Init(std::string buildVersion) {
  playTimeActiveInSeconds = 0;
  playTimeTotalInSeconds = 0;
  playTimeFirstSessionInMinutes = 0;
  installTime = GetCurrentTime();
  iapOrder = 0;
  boughtFirstIAP = false;
  sentFirstSession = false;
  installBuildVersion = std::move(buildVersion);
  SetStartTime();
}

void TrackingData::SetStartTime() {
  const std::int64_t now = GetCurrentTime();
  // A clock that was set back adds nothing.
  if (startingTime != 0 && now > startingTime) {
    const int elapsed = SaturatingCast<int>(static_cast<double>(SaturatingSubtract(now, startingTime)));
    playTimeTotalInSeconds = SaturatingAdd(playTimeTotalInSeconds, elapsed);
  }
  // Moves even when the clock went back, so the next difference counts from the new time: after
  // 1600 then 1000, a call at 1300 adds 300.
  startingTime = now;
}

}  // namespace fm
