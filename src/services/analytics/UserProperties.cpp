/*
 * Collects facts about the player, the device and the consents as texts in one map. Init fills the
 * map with early values and placeholders, and UpdateProperties later overwrites them with live
 * ones from the handlers, the consent data and the save. With tracking switched off both stop
 * early, and the map keeps just the few keys set before that check. Init must come first, since it
 * stores the pointers that the refresh follows.
 */
#include "services/analytics/UserProperties.h"

#include "engine/Engine.h"
#include "framework/KEP.h"
#include "framework/config/AppConfig.h"
#include "framework/consent/GDPRManager.h"
#include "framework/media/AudioManager.h"
#include "framework/native/NativeWrapper.h"
#include "framework/util/ExtensionMethods.h"
#include "model/player/PlayerData.h"
#include "model/text/EnumTranslator.h"
#include "services/GameHost.h"
#include "services/analytics/SwrveHandler.h"
#include "services/analytics/TrackingHandler.h"
#include "services/hub/GameSupport.h"
#include "services/social/FBHandler.h"

namespace fm {

namespace {

// Pairs a key with a pointer to a member, so SetConsent can read the flags in one loop. A new
// consent flag needs just another row here.
constexpr std::pair<const char*, bool GDPRData::*> kConsentFlags[] = {
    {"user.gdprArea", &GDPRData::affectedArea},           {"user.analyticsEnabled", &GDPRData::analyticsEnabled},
    {"user.supportEnabled", &GDPRData::supportEnabled},   {"user.advertisingEnabled", &GDPRData::advertisingEnabled},
    {"user.facebookEnabled", &GDPRData::facebookEnabled},
};

// Works like the consent table, but for int counters in the save. The rows are read by
// SetPlayerProperties.
constexpr std::pair<const char*, int PlayerData::*> kScreenCounters[] = {
    {"user.ui.statistics", &PlayerData::userOpenStatisticTab},
    {"user.ui.milestone", &PlayerData::userOpenMilestoneTab},
    {"user.ui.detailMilestone", &PlayerData::userOpenMilestoneDetail},
    {"user.ui.summary", &PlayerData::userOpenSummaryPanel},
    {"user.ui.booster", &PlayerData::userOpenBoosterShopPanel},
    {"user.ui.setting", &PlayerData::userOpenSettingPanel},
    {"user.ui.toggleBuyBusiness", &PlayerData::userToggleBuyBusiness},
};

}  // namespace

void UserProperties::Init(GameHost& inMain, const TrackingData& inTrackingData) {
  main = &inMain;
  // Kept as a pointer, not a copy, so that a later refresh sees the current play time and
  // segments. The record must therefore outlive this object.
  trackingData = &inTrackingData;

  // This assignment replaces the whole map, so a second Init would drop whatever earlier refreshes
  // had added.
  data = {{"user.QADevice", ToText(AppConfig::Instance().isQADevice)},
          {"user.installBuildVersion", trackingData->installBuildVersion},
          {"user.buildVersion", main->gameSupport->nativeWrapper->GetBundleAppVersion()},
          {"user.swrveID", "null"}};
  if (!AppConfig::Instance().isTrackingEnabled) return;

  SetFirstSessionTime();
  data["user.fbID"] = "null";
  data["user.isConnectFB"] = "false";
  for (const char* key : {"user.appsflyerID", "user.userID", "user.deviceID"}) data[key] = "null";
  SetConsent();
  data["user.segmentCMS"] = "default";
  data["user.rateGame"] = "false";
  data["user.language"] = "indonesia";
  for (const char* key : {"user.notification", "user.music", "user.sound", "user.batterySaver"}) data[key] = "on";
}

void UserProperties::UpdateProperties(const FBHandler& fbHandler) {
  const GameSupport& gameSupport = *main->gameSupport;
  // Stands before the tracking check, so this id is refreshed even with tracking off.
  data["user.swrveID"] = gameSupport.swrveHandler->GetSwrveUserID();
  if (!AppConfig::Instance().isTrackingEnabled) return;

  SetFirstSessionTime();
  // After a logout the text "null" replaces the old id, so the key stays present and the former
  // account does not linger.
  data["user.fbID"] = fbHandler.IsLoggedIn() ? fbHandler.profile.userID : "null";
  SetConsent();
  data["user.isConnectFB"] = ToText(fbHandler.IsLoggedIn());
  data["user.appsflyerID"] = gameSupport.trackingHandler->GetAppsflyerID();
  data["user.userID"] = gameSupport.swrveHandler->GetSwrveUserID();
  data["user.deviceID"] = Engine::Get().Info().uniqueId;
  // Before a save is loaded there is no player. The placeholders from Init then stay, for example
  // "default" for the segment.
  if (PlayerData* player = main->Player()) SetPlayerProperties(*player);

  for (const auto& [key, value] : data) KEP::Log(KEPLogType::GameTracking, "\nKey:{0}\nValue:{1}\n", key, value);
}

void UserProperties::SetFirstSessionTime() {
  // The value is in minutes with three decimals, so 12.5 becomes "12.500".
  data["user.playtimeFirstSession"] = Format("{0:0.000}", trackingData->playTimeFirstSessionInMinutes);
}

void UserProperties::SetConsent() {
  // The member access binds before the pointer to member, so this picks the flag out of the
  // consent data.
  for (const auto& [key, flag] : kConsentFlags) data[key] = ToText(KEP::GDPR()->data.*flag);
}

void UserProperties::SetPlayerProperties(PlayerData& player) {
  data["user.crystalCurrent"] = ToText(player.currentCrystal);
  data["user.crystalSpend"] = ToText(player.spentCrystal);
  data["user.currentWorld"] = main->CurrentWorldName();
  // Makes one key per source type. Should two entries share a type, the later one overwrites the
  // earlier.
  for (const CrystalGainSourceData& gain : player.crystalGainSourceData) {
    data[Format("user.crystalFrom.{0}", gain.SourceType)] = ToText(gain.TotalCrystalGained);
  }
  for (const auto& [key, counter] : kScreenCounters) data[key] = ToText(player.*counter);

  data["user.annotation"] = EnumTranslator::X(player.currencyFormat);
  // This is the list that the online configuration left in the tracking record. It replaces the
  // "default" from Init, even when it is empty.
  data["user.segmentCMS"] = trackingData->userSegment;
  data["user.rateGame"] = ToText(player.hasRateGame);
  data["user.language"] = player.language;
  data["user.notification"] = ToText(player.notification);
  // Music and sound are asked of the audio manager, while the other switches here come from the
  // save.
  data["user.music"] = ToText(KEP::Audio()->IsAudioEnabled(AudioType::BGM));
  data["user.sound"] = ToText(KEP::Audio()->IsAudioEnabled(AudioType::SFX));
  data["user.batterySaver"] = ToText(player.batterySaver);
  data["user.segmentClass"] = trackingData->userSegmentClass;
  // A world's properties keep the values of the run's first refresh.
  ExtensionMethods::AppendDictionary(data, player.GetAllWorldUserProperties());
}

}  // namespace fm
