/*
 * Fills the configuration from the settings handed in beforehand, and answers with the tablet or
 * phone id by the flag that Init worked out.
 */
#include "framework/config/AppConfig.h"

namespace fm {

void AppConfig::Init() {
  isTrackingEnabled = true;
  isAppsFlyerDebug = false;
  isQADevice = false;
  isIAPSandbox = false;
  // Copied, not moved, so another Init starts from the same settings.
  appConfigData = settings_;
  appConfigData.Init();
}

const std::string& AppConfig::GetMoPubBannerID() const {
  return IsTablet() ? appConfigData.mopubBannerTablet : appConfigData.mopubBannerPhone;
}

const std::string& AppConfig::GetMoPubInterstitialID() const {
  return IsTablet() ? appConfigData.mopubInterstitialTablet : appConfigData.mopubInterstitialPhone;
}

const std::string& AppConfig::GetMoPubRewardedVideoID() const {
  return IsTablet() ? appConfigData.mopubRewardedVideoTablet : appConfigData.mopubRewardedVideoPhone;
}

}  // namespace fm
