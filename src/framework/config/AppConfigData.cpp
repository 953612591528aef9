/*
 * Turns a settings file's JSON into AppConfigData in two steps. FromSettings walks two tables, one
 * of texts and one of numbers, and stops at the first value of a wrong type. Init then copies the
 * production values into the fields that AppConfig's getters read, and derives the store address
 * and the tablet flag from the engine, so it has to run after the settings are in.
 */
#include "framework/config/AppConfigData.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/json/Json.h"
#include "engine/platform/Device.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"

namespace fm {

namespace {

constexpr float kTallestPhoneInches = 6.0f;

// Pairs a key with the member it fills, so that one loop serves all settings of a type.
template <class T>
struct Setting {
  std::string_view key;
  T AppConfigData::*field;
};

// The key is the member's own name, so renaming a member also changes the key that a settings file
// must use.
#define SETTING(name) \
  { #name, &AppConfigData::name }

// A new text setting needs a row here besides its field, or FromSettings passes over its key.
constexpr Setting<std::string> kTextSettings[] = {
    SETTING(emailRecepient),
    SETTING(notificationTitle),
    SETTING(awsAccessKey),
    SETTING(awsSecretKey),
    SETTING(quorvaneAPIKey),
    SETTING(appsflyerKey),
    SETTING(privacyPolicyLink),
    SETTING(appID),
    SETTING(productionMopubBanner_Tablet),
    SETTING(productionMopubBanner_Phone),
    SETTING(productionMopubInterstitial_Tablet),
    SETTING(productionMopubInterstitial_Phone),
    SETTING(productionMopubRewardedVideo_Tablet),
    SETTING(productionMopubRewardedVideo_Phone),
    SETTING(developmentMopubBanner_Tablet),
    SETTING(developmentMopubBanner_Phone),
    SETTING(developmentMopubInterstitial_Tablet),
    SETTING(developmentMopubInterstitial_Phone),
    SETTING(developmentMopubRewardedVideo_Tablet),
    SETTING(developmentMopubRewardedVideo_Phone),
    SETTING(productionSwrveAPIKey_Android),
    SETTING(developmentSwrveAPIKey_Android),
    SETTING(swrveAppStoreType_Android),
    SETTING(GCMSenderID),
    SETTING(GCMPushTitle),
};

// JSON has no hexadecimal numbers, so a file writes the default colour 0xE75C46 as 15162438.
constexpr Setting<int> kNumberSettings[] = {
    SETTING(productionSwrveID_Android),
    SETTING(developmentSwrveID_Android),
    SETTING(notificationBackgroundColor),
};

#undef SETTING

// The message leaves the value out, since it may be a secret.
FatalError WrongType(std::string_view file, std::string_view key, std::string_view expected) {
  return FatalError(Format("{0}: \"{1}\" must be {2}", file, key, expected));
}

// Android goes by the height in inches: 1920 pixels at 320 dpi make 6.0, still a phone, and 2048
// make 6.4, a tablet.
bool IsTabletDevice(const DeviceInfo& info, float screenHeight) {
  switch (info.platform) {
    case RuntimePlatform::IOS: return Strings::Contains(info.model, "iPad");
    // A density of 0 makes the screen infinitely tall.
    case RuntimePlatform::Android: return info.dpi == 0 || screenHeight / info.dpi > kTallestPhoneInches;
    default: return false;
  }
}

}  // namespace

AppConfigData AppConfigData::FromSettings(const Json& settings, std::string_view file) {
  if (!settings.IsObject()) throw FatalError(Format("{0}: the settings must be one JSON object", file));

  AppConfigData data;
  for (const auto& [key, field] : kTextSettings) {
    const Json* value = settings.Find(key);
    // A missing key keeps the default from the header.
    if (!value) continue;
    if (!value->IsText()) throw WrongType(file, key, "a text");
    data.*field = value->AsText();
  }
  for (const auto& [key, field] : kNumberSettings) {
    const Json* value = settings.Find(key);
    if (!value) continue;
    // The kind is tested before the value is read as an integer. The range test refuses
    // 3000000000, for one, which the cast below could not keep.
    if (value->GetKind() != Json::Kind::Integer || !std::in_range<int>(value->AsInteger())) {
      throw WrongType(file, key, "a whole number of at most 32 bits");
    }
    data.*field = static_cast<int>(value->AsInteger());
  }
  return data;
}

void AppConfigData::Init() {
  mopubBannerTablet = productionMopubBanner_Tablet;
  mopubBannerPhone = productionMopubBanner_Phone;
  mopubInterstitialTablet = productionMopubInterstitial_Tablet;
  mopubInterstitialPhone = productionMopubInterstitial_Phone;
  mopubRewardedVideoTablet = productionMopubRewardedVideo_Tablet;
  mopubRewardedVideoPhone = productionMopubRewardedVideo_Phone;
  swrveID = productionSwrveID_Android;
  swrveAPIKey = productionSwrveAPIKey_Android;
  swrveAppStoreType = swrveAppStoreType_Android;

  const Engine& engine = Engine::Get();
  storeURL = "market://details?id=" + engine.Info().applicationId;
  rateAppURL = storeURL;
  // Worked out once, from the screen height at this moment; a later change of size does not alter
  // it.
  isTablet = IsTabletDevice(engine.Info(), engine.ScreenSize().y);
}

}  // namespace fm
