// What a platform's own code does for the game. The answers given here are those of a platform that has none.
#pragma once

#include "framework/native/NativeTypes.h"

namespace fm {

class NativeBridge {
 public:
  virtual ~NativeBridge() = default;

  virtual void Init() {}
  virtual void RateApp() {}
  virtual bool IsGameInstalled(const GameURLScheme&) { return false; }
  // Whether an alert is now open, and will be answered.
  virtual bool ShowAlert(const std::string& /*title*/, const std::string& /*message*/) { return false; }
  virtual bool IsInternetAvailable() { return true; }
  virtual std::string GetCountryCode() { return ""; }
  virtual std::string GetAppVersion() { return ""; }
  virtual std::string GetBundleAppVersion() { return ""; }
  virtual int GetOSVersion() { return 1; }

  virtual void ShareTo(ShareType, const std::string& /*title*/, const std::string& /*message*/,
                       const std::string& /*imagePath*/) {}
  virtual void ShareLink(ShareType, const std::string& /*title*/, const std::string& /*url*/) {}
  virtual void SendSupportMail(const std::string& /*title*/, const std::string& /*message*/,
                               const std::string& /*recipient*/) {}

  virtual void ScheduleLocalNotifications(const LocalNotificationWrapper&, int /*notifIconColor*/) {}
  virtual void CancelAllLocalNotification() {}
  virtual void CancelLocalNotificationWithId(int /*id*/) {}

  virtual bool IsFromBackground() { return false; }
  virtual void ClearFromBackgroundFlag() {}
  virtual bool CheckStoragePermission() { return true; }
  virtual void RequestStoragePermission() {}
  virtual void RestartApp() {}

  virtual bool IsPlatformServiceSignedIn() { return true; }
  virtual void SignInToPlatformService(bool /*silentSignIn*/) {}
  virtual void SignOutPlatformService() {}
  virtual void WriteGoogleCloudSave(const std::string& /*saveName*/, const std::string& /*data*/) {}
  virtual void LoadGoogleCloudSave(const std::string& /*saveName*/) {}
  virtual void ShowLeaderboard() {}
  virtual void PostToLeaderboard(const std::string& /*leaderboardId*/, std::int64_t /*score*/) {}
  virtual void ShowAchievement() {}
  virtual void UnlockAchievement(const std::string& /*id*/) {}

 protected:
  NativeBridge() = default;
};

// For a platform without interop.
class NativeOther final : public NativeBridge {};

// There is no native code for iOS, so nothing selects this one.
class NativeIOS final : public NativeBridge {};

}  // namespace fm
