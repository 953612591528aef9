// The settings that stay the same while the game runs. Keys and ids have no built-in values: they come from the
// settings file, and are never logged or shown.
#pragma once

#include <string>
#include <string_view>

namespace fm {

class Json;

struct AppConfigData {
  // Takes the members of a settings file's object that are named like a setting, and leaves the others alone. Anything
  // but an object, or a value of the wrong type, is a FatalError that names `file` and the key.
  static AppConfigData FromSettings(const Json& settings, std::string_view file);

  // Selects the production values, and works out those that depend on the device.
  void Init();

  std::string emailRecepient;
  std::string notificationTitle = "Fallowmere";
  std::string awsAccessKey;
  std::string awsSecretKey;
  std::string quorvaneAPIKey;
  std::string appsflyerKey;
  std::string privacyPolicyLink;
  std::string appID = "com.tarvish.fallowmere";
  std::string productionMopubBanner_Tablet;
  std::string productionMopubBanner_Phone;
  std::string productionMopubInterstitial_Tablet;
  std::string productionMopubInterstitial_Phone;
  std::string productionMopubRewardedVideo_Tablet;
  std::string productionMopubRewardedVideo_Phone;
  std::string developmentMopubBanner_Tablet;
  std::string developmentMopubBanner_Phone;
  std::string developmentMopubInterstitial_Tablet;
  std::string developmentMopubInterstitial_Phone;
  std::string developmentMopubRewardedVideo_Tablet;
  std::string developmentMopubRewardedVideo_Phone;
  int productionSwrveID_Android = 0;
  std::string productionSwrveAPIKey_Android;
  int developmentSwrveID_Android = 0;
  std::string developmentSwrveAPIKey_Android;
  std::string swrveAppStoreType_Android = "google";
  std::string GCMSenderID;
  std::string GCMPushTitle = "Bramblewick";
  // 0xRRGGBB.
  int notificationBackgroundColor = 0xE75C46;

  // Set by Init.
  bool isTablet = false;
  std::string mopubBannerTablet;
  std::string mopubBannerPhone;
  std::string mopubInterstitialTablet;
  std::string mopubInterstitialPhone;
  std::string mopubRewardedVideoTablet;
  std::string mopubRewardedVideoPhone;
  int swrveID = 0;
  std::string swrveAPIKey;
  std::string swrveAppStoreType;
  std::string storeURL;
  std::string rateAppURL;
};

}  // namespace fm
