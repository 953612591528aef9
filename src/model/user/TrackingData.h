// Play time and facts about the installation, for analytics and offers. Its times are UTC.
#pragma once

#include "engine/json/Record.h"

namespace fm {

struct TrackingData {
  static std::int64_t GetCurrentTime();

  // For the very first start.
  void Init(std::string buildVersion);
  // Adds the time since the last call to the total.
  void SetStartTime();

  int playTimeActiveInSeconds = 0;
  // Also counts the time between starts.
  int playTimeTotalInSeconds = 0;
  double playTimeFirstSessionInMinutes = 0;
  // 0 until the first start.
  std::int64_t startingTime = 0;
  std::int64_t installTime = 0;
  int iapOrder = 0;
  bool boughtFirstIAP = false;
  bool sentFirstSession = false;
  std::string installBuildVersion;
  // Each name is followed by a comma.
  std::string userSegment;
  std::string userSegmentClass;
  RECORD_FIELDS(playTimeActiveInSeconds, playTimeTotalInSeconds, playTimeFirstSessionInMinutes, startingTime,
                installTime, iapOrder, boughtFirstIAP, sentFirstSession, installBuildVersion, userSegment,
                userSegmentClass)
};

}  // namespace fm
