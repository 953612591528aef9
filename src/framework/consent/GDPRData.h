// The player's data-protection consent, and the records of the backend's area check.
#pragma once

#include "engine/core/Enum.h"
#include "engine/json/Record.h"

namespace fm {

struct GDPRData {
  // No consent has been stored yet.
  bool firstTimePlaying = false;
  // The player is somewhere that consent must be asked for.
  bool affectedArea = false;
  bool analyticsEnabled = true;
  bool supportEnabled = true;
  bool advertisingEnabled = true;
  bool facebookEnabled = true;
  RECORD_FIELDS(firstTimePlaying, affectedArea, analyticsEnabled, supportEnabled, advertisingEnabled, facebookEnabled)
};

NAMED_ENUM(GDPRPopupShowSource, Initialize = 1, ButtonWarning, ButtonSetting);

struct CheckGDPRAreaRequest {
  std::string country_code;
  std::string force_country_code;
  RECORD_FIELDS(country_code, force_country_code)
};

struct CheckGDPRAreaResponse {
  std::string country_code;
  std::string force_country_code;
  // True in an affected area.
  bool data = false;
  RECORD_FIELDS(country_code, force_country_code, data)
};

}  // namespace fm
