// The values and records that cross the native bridge.
#pragma once

#include "engine/core/Enum.h"
#include "engine/json/Record.h"

namespace fm {

NAMED_ENUM(ShareType, Instagram, Facebook, Twitter, Mail, Whatsapp, Message, LinkOnly);

// The cross-promoted games.
NAMED_ENUM(GameURLSchemeType, Tessevin, Hollin, GameURLSchemeType_Count);

struct GameURLScheme {
  std::string iosScheme;
  std::string androidScheme;
};

NAMED_ENUM(GoogleCloudSaveResponseType, UploadFailNoAccount, UploadFailOpeningSnapshot, UploadSuccess,
           DownloadFailNoAccount, DownloadFailOpeningSnapshot, DownloadFailNoData, DownloadSuccess);

struct GoogleCloudSaveResponse {
  GoogleCloudSaveResponseType type{};
  // The save's text, after a download that succeeded.
  std::string data;
  RECORD_FIELDS(type, data)
};

// A batch of local notifications, as four lists of equal length.
struct LocalNotificationWrapper {
  std::vector<int> ids;
  std::vector<std::string> titles;
  std::vector<std::string> messages;
  // Seconds from now.
  std::vector<double> delays;
};

}  // namespace fm
