/*
 * Connects the engagement service's callbacks to the game and keeps a saved copy of the game
 * configuration. Init must come first, since the other steps reach the configuration, the store
 * and the ads through the host it stores. A cached configuration is loaded into the live one and
 * then applied to the store and the banner, which happens once for each handler. When resources
 * arrive, the manager asks this class whether they count as the online configuration.
 */
#include "services/analytics/SwrveHandler.h"

#include "engine/text/Strings.h"
#include "framework/KEP.h"
#include "framework/save/SaveDataManager.h"
#include "model/config/GameConfig.h"
#include "model/user/UserData.h"
#include "services/GameHost.h"
#include "services/ads/AdsHandler.h"
#include "services/analytics/SwrveManager.h"
#include "services/hub/GameSupport.h"
#include "services/hub/NotificationHandler.h"
#include "services/store/IAPHandler.h"

namespace fm {

void SwrveHandler::Init(GameHost& inMain) {
  KEP::Log(KEPLogType::GameDebug, "Initializing swrvehandler");
  // Set before the manager starts, because the bound callbacks read it and may be called from then
  // on. They also hold this handler's address, so it must stay in place for as long as the manager
  // keeps them.
  main = &inMain;
  KEP::Swrve()->Init(askPermissionNotificationEvent, channelId, channelName,
                     {.onInAppMessageShown = OnInAppMessageShown,
                      .onInAppMessageDismissed = OnInAppMessageDismissed,
                      .onCustomActionPressed = std::bind_front(&SwrveHandler::OnCustomActionPressed, this),
                      .onResourceResult = std::bind_front(&SwrveHandler::OnResourceRetrieved, this),
                      .onResourceUpdated = OnResourceUpdated});
}

std::string SwrveHandler::GetSwrveUserID() const {
  const std::string id = KEP::Swrve()->GetSwrveUserID();
  return id.empty() ? "null" : id;
}

void SwrveHandler::ShowPushNotifPermission() {
  KEP::Swrve()->ShowPushNotifPermission(askPermissionNotificationEvent);
}

bool SwrveHandler::IsOnlineConfigRetrieved() const {
  return KEP::Swrve()->IsOnlineConfigRetrieved();
}

void SwrveHandler::SaveCacheConfig() {
  KEP::Save()->SetData(cachedGameConfigKey, *main->gameConfig);
}

void SwrveHandler::LoadCachedResources() {
  const std::optional<GameConfig> cachedGameConfig = KEP::Save()->GetData<GameConfig>(cachedGameConfigKey);
  // With nothing cached, the live configuration and the flag stay untouched, so a later
  // InitOnlineConfigs can still do its work.
  if (!cachedGameConfig) return;
  main->gameConfig->InitFromCachedData(*cachedGameConfig);
  InitOnlineConfigs();
}

void SwrveHandler::InitOnlineConfigs() {
  // Later calls return here, so the store and banner get the configuration that was live at the
  // first call.
  if (onlineConfigInitialized) return;
  main->gameSupport->iapHandler->InitWithOnlineConfig(*main->gameConfig);
  ApplyBannerSetting();
  onlineConfigInitialized = true;
}

const RemoteResource* SwrveHandler::GetResourceFrom(const RemoteResources& resources, const std::string& name) {
  KEP::Log(KEPLogType::GameSwrve, name);
  return resources.Find(name);
}

// The default is used only when the attribute is absent. "TRUE" gives true, while any other text
// that is present, such as "1", gives false even if the default is true.
bool SwrveHandler::GetValueFor(const RemoteResource& resource, const std::string& attributeName, bool defaultValue) {
  const std::string* value = resource.Find(attributeName);
  return value ? Strings::ToLower(*value) == "true" : defaultValue;
}

std::string SwrveHandler::CreateJsonFromDictionary(const TextMap& dictionary) {
  return dictionary.empty() ? "" : RenderPayload(dictionary);
}

void SwrveHandler::ApplyBannerSetting() {
  AdsHandler& ads = *main->gameSupport->adsHandler;
  if (!main->gameConfig->adsConfig.footerBannerAdsEnabled) {
    KEP::Log(KEPLogType::GameSwrve, "GameConfig footerBannerAdsEnabled false");
    return ads.SetBannerVisibility(false);
  }
  KEP::Log(KEPLogType::GameSwrve, "GameConfig footerBannerAdsEnabled true");
  // A player who has removed ads keeps the banner's present visibility; only the configuration
  // switch above hides it.
  if (main->userData->adsRemoved) return;
  KEP::Log(KEPLogType::GameSwrve, "GameConfig adsRemoved false");
  ads.SetBannerVisibility(true);
}

void SwrveHandler::OnCustomActionPressed(const std::string& action) {
  main->gameSupport->notificationHandler->ParseDeepLinkData(action, false);
}

bool SwrveHandler::OnResourceRetrieved(const RemoteResources* resources) const {
  // False makes the manager ask again at the next resource update, so resources that arrive
  // offline are not accepted for good.
  return resources && main->internetAvailable;
}

}  // namespace fm
