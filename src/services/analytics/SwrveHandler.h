// The game's side of the engagement service, and the cached copy of the game configuration.
#pragma once

#include "services/analytics/EngagementService.h"

namespace fm {

class GameHost;

class SwrveHandler {
 public:
  static constexpr const char* cachedGameConfigKey = "cachedGameConfig";
  static constexpr const char* askPermissionNotificationEvent = "gameplay.ready";
  static constexpr const char* channelId = "kepframework.channel.id";
  static constexpr const char* channelName = "kepframework";

  void Init(GameHost& inMain);

  // "null" while the service has none.
  std::string GetSwrveUserID() const;
  void ShowPushNotifPermission();
  bool IsOnlineConfigRetrieved() const;

  void SaveCacheConfig();
  void LoadCachedResources();
  // Applies the live configuration to the store and the banner, once a run.
  void InitOnlineConfigs();

  static const RemoteResource* GetResourceFrom(const RemoteResources& resources, const std::string& name);
  static bool GetValueFor(const RemoteResource& resource, const std::string& attributeName, bool defaultValue);
  static std::string CreateJsonFromDictionary(const TextMap& dictionary);

  bool onlineConfigInitialized = false;

 private:
  void ApplyBannerSetting();
  void OnCustomActionPressed(const std::string& action);
  bool OnResourceRetrieved(const RemoteResources* resources) const;
  // The game plays on behind a message, and takes nothing from the resources.
  static void OnInAppMessageShown() {}
  static void OnInAppMessageDismissed() {}
  static void OnResourceUpdated(const RemoteResources*) {}

  GameHost* main = nullptr;
};

}  // namespace fm
