// The application's configuration, which is filled first thing in the boot and only read afterwards.
#pragma once

#include "engine/core/RunLocal.h"
#include "framework/config/AppConfigData.h"

namespace fm {

// UseSettings stores the input, Init copies it into appConfigData and derives the rest, and the
// getters read that copy. Until Init has run they give the defaults of AppConfigData.
class AppConfig {
 public:
  // Seconds.
  static constexpr int swrve_resource_timeout = 5;

  static AppConfig& Instance() { return RunLocal<AppConfig>(); }

  // What Init starts from in place of the defaults, so call it before the boot.
  void UseSettings(AppConfigData settings) { settings_ = std::move(settings); }
  // Replaces appConfigData as a whole and resets the four flags, so earlier changes to them are
  // lost. It reads the device from the engine, which must exist by then.
  void Init();

  // These three choose by IsTablet. Before Init that is false, and the phone ids are still empty.
  const std::string& GetMoPubBannerID() const;
  const std::string& GetMoPubInterstitialID() const;
  const std::string& GetMoPubRewardedVideoID() const;
  bool IsTablet() const { return appConfigData.isTablet; }
  const std::string& GetAppsflyerDevKey() const { return appConfigData.appsflyerKey; }
  const std::string& GetAppsFlyerAppId() const { return appConfigData.appID; }
  int GetSwrveGameId() const { return appConfigData.swrveID; }
  const std::string& GetSwrveAPIKey() const { return appConfigData.swrveAPIKey; }
  // Empty until Init copies the Android store type, which is "google" unless the settings say
  // otherwise.
  const std::string& GetSwrveStoreType() const { return appConfigData.swrveAppStoreType; }
  const std::string& GetGCMSenderID() const { return appConfigData.GCMSenderID; }
  const std::string& GetGCMPushTitle() const { return appConfigData.GCMPushTitle; }
  // Built by Init from the application id; a value in the settings is overwritten.
  const std::string& GetStoreURL() const { return appConfigData.storeURL; }
  const std::string& GetRateAppURL() const { return appConfigData.rateAppURL; }
  const std::string& GetEmailRecipient() const { return appConfigData.emailRecepient; }
  const std::string& GetPrivacyPolicyLink() const { return appConfigData.privacyPolicyLink; }
  const std::string& GetNotificationTitle() const { return appConfigData.notificationTitle; }
  int GetNotificationBackgroundColor() const { return appConfigData.notificationBackgroundColor; }
  const std::string& GetAWSAccessKey() const { return appConfigData.awsAccessKey; }
  const std::string& GetAWSSecretKey() const { return appConfigData.awsSecretKey; }
  const std::string& GetQuorvaneAPIKey() const { return appConfigData.quorvaneAPIKey; }

  // None of these four comes from the settings: Init turns tracking on and the others off.
  bool isTrackingEnabled = false;
  bool isAppsFlyerDebug = false;
  bool isQADevice = false;
  bool isIAPSandbox = false;
  AppConfigData appConfigData;

 private:
  AppConfigData settings_;
};

}  // namespace fm
