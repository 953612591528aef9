// Everything that the game asks of the phone itself. Calls return at once; what the phone answers later arrives as a
// message to the node "Main".
#pragma once

#include <array>
#include <memory>

#include "engine/platform/Device.h"
#include "engine/scene/Routine.h"
#include "framework/native/NativeBridge.h"

namespace fm {

class GameEntry;

class NativeWrapper {
 public:
  // Takes the Android bridge when the platform has interop.
  void Init(GameEntry& inMain);

  void RateApp() { impl->RateApp(); }
  void InitGameURLScheme(GameURLSchemeType type, std::string ios, std::string android);
  // False for a game whose schemes were never registered.
  bool IsGameInstalled(GameURLSchemeType type);

  void ShowAlert(const std::string& title, const std::string& message);
  void ShowNoInternetPopUp() { ShowAlert("No Internet", "No Internet Connection"); }
  bool IsShowingNativeAlert() const { return nativeAlertShowing; }

  bool IsInternetAvailable() { return impl->IsInternetAvailable(); }
  // Looks once a second, for as long as it runs, and tells the entry object of each change.
  Routine CheckInternet();

  std::string GetCountryCode() { return impl->GetCountryCode(); }
  std::string GetAppVersion() { return impl->GetAppVersion(); }
  std::string GetBundleAppVersion() { return impl->GetBundleAppVersion(); }
  int GetOSVersion() { return impl->GetOSVersion(); }

  void ShareTo(ShareType type, const std::string& title, const std::string& message, const std::string& imagePath) {
    impl->ShareTo(type, title, message, imagePath);
  }
  void ShareLink(const std::string& title, const std::string& url) { impl->ShareLink(ShareType::LinkOnly, title, url); }
  void SendSupportMail(const std::string& title, const std::string& message, const std::string& recipient) {
    impl->SendSupportMail(title, message, recipient);
  }

  void ScheduleLocalNotifications(const LocalNotificationWrapper& localNotificationWrapper, int notifIconColor) {
    impl->ScheduleLocalNotifications(localNotificationWrapper, notifIconColor);
  }
  void CancelAllLocalNotification() { impl->CancelAllLocalNotification(); }
  void CancelLocalNotificationWithId(int id) { impl->CancelLocalNotificationWithId(id); }

  bool IsFromBackground() { return impl->IsFromBackground(); }
  void ClearFromBackgroundFlag() { impl->ClearFromBackgroundFlag(); }
  bool CheckStoragePermission() { return impl->CheckStoragePermission(); }
  void RequestStoragePermission() { impl->RequestStoragePermission(); }
  void RestartApp() { impl->RestartApp(); }

  bool IsPlatformServiceSignedIn() { return impl->IsPlatformServiceSignedIn(); }
  void SignInToPlatformService(bool silentSignIn) { impl->SignInToPlatformService(silentSignIn); }
  void SignOutPlatformService() { impl->SignOutPlatformService(); }
  void WriteGoogleCloudSave(const std::string& saveName, const std::string& data) {
    impl->WriteGoogleCloudSave(saveName, data);
  }
  void LoadGoogleCloudSave(const std::string& saveName) { impl->LoadGoogleCloudSave(saveName); }
  void ShowLeaderboard() { impl->ShowLeaderboard(); }
  void PostToLeaderboard(const std::string& leaderboardId, std::int64_t score) {
    impl->PostToLeaderboard(leaderboardId, score);
  }
  void ShowAchievement() { impl->ShowAchievement(); }
  void UnlockAchievement(const std::string& id) { impl->UnlockAchievement(id); }

  // The entry object clears it when the alert is dismissed.
  bool nativeAlertShowing = false;

 private:
  static constexpr auto kGameCount = static_cast<std::size_t>(GameURLSchemeType::GameURLSchemeType_Count);

  std::unique_ptr<NativeBridge> impl = std::make_unique<NativeOther>();
  GameEntry* main = nullptr;
  std::array<std::optional<GameURLScheme>, kGameCount> gameURLSchemes;
  Reachability internetReachability = Reachability::NotReachable;
};

}  // namespace fm
