// What the debug menu's service tests play, open and send. The defaults reach nothing beyond this machine.
#pragma once

#include <string>

#include "engine/json/Record.h"

namespace fm {

struct ServiceTestSettings {
  // Takes the member "debug" of a settings file's object. A value of the wrong type is a FatalError that names `file`.
  static ServiceTestSettings FromSettings(const Json& settings, std::string_view file);

  // URLs, or paths of packaged videos.
  std::string videoUrlA = "videos/hollin_cross_promo_02";
  std::string videoUrlB = videoUrlA;
  std::string shareUrl = "http://localhost/video";
  std::string photoUrl = "http://localhost/photo";
  std::string websiteUrl = "http://localhost/";
  std::string apiServerUrl = "http://localhost";
  std::string promoCode = "TESTPROMO";
  std::string playerName = "Test Player";
  RECORD_FIELDS(videoUrlA, videoUrlB, shareUrl, photoUrl, websiteUrl, apiServerUrl, promoCode, playerName)
};

}  // namespace fm
