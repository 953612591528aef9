// The bridge to the Android activity, through the platform's Java interop.
#pragma once

#include "engine/platform/JavaInterop.h"
#include "framework/native/NativeBridge.h"

namespace fm {

// Implements the bridge by passing nearly every request to one Java method of the activity.
// Requests with an answer go through Ask and the rest through Call, whose result they drop.
// RateApp is the exception: it opens a URL through the engine.
class NativeAndroid final : public NativeBridge {
 public:
  // Only keeps the reference, so the interop must outlive this object. Java is first reached in
  // Init.
  explicit NativeAndroid(JavaInterop& interop) : interop_(interop) {}

  // An application without the activity is a FatalError.
  void Init() override;
  void RateApp() override;
  bool IsGameInstalled(const GameURLScheme& scheme) override;
  bool ShowAlert(const std::string& title, const std::string& message) override;
  // An answer of the wrong type counts as offline here, whereas the base class answers true.
  bool IsInternetAvailable() override { return Ask<bool>("_isInternetAvailable"); }
  std::string GetCountryCode() override { return Ask<std::string>("_getCountryCode"); }
  std::string GetAppVersion() override { return Ask<std::string>("_getBundleVersionName"); }
  std::string GetBundleAppVersion() override;
  // An unusable answer gives 0, not the base class's 1.
  int GetOSVersion() override { return Ask<int>("_getOSVersion"); }

  void ShareTo(ShareType type, const std::string& title, const std::string& message,
               const std::string& imagePath) override;
  void ShareLink(ShareType type, const std::string& title, const std::string& url) override;
  void SendSupportMail(const std::string& title, const std::string& message, const std::string& recipient) override;

  void ScheduleLocalNotifications(const LocalNotificationWrapper& batch, int notifIconColor) override;
  void CancelAllLocalNotification() override { Call("_cancelAllNotification"); }
  void CancelLocalNotificationWithId(int id) override { Call("_cancelLocalNotificationWithId", {id}); }

  bool IsFromBackground() override { return Ask<bool>("_isFromBackground"); }
  void ClearFromBackgroundFlag() override { Call("_clearFromBackgroundFlag"); }
  bool CheckStoragePermission() override { return Ask<bool>("_checkStoragePermission"); }
  // Returns nothing, so the outcome has to be read through CheckStoragePermission.
  void RequestStoragePermission() override { Call("_requestStoragePermission"); }
  void RestartApp() override { Call("_restartApp"); }

  bool IsPlatformServiceSignedIn() override { return Ask<bool>("_isPlatformServiceSignedIn"); }
  void SignInToPlatformService(bool silentSignIn) override { Call("_signInToPlatformService", {silentSignIn}); }
  void SignOutPlatformService() override { Call("_signOutPlatformService"); }
  void WriteGoogleCloudSave(const std::string& saveName, const std::string& data) override;
  // The save's text cannot come back from this call; GoogleCloudSaveResponse is the record that
  // carries it.
  void LoadGoogleCloudSave(const std::string& saveName) override { Call("_loadCloudSave", {saveName}); }
  void ShowLeaderboard() override { Call("_showLeaderboard"); }
  void PostToLeaderboard(const std::string& leaderboardId, std::int64_t score) override;
  void ShowAchievement() override { Call("_showAchievement"); }
  void UnlockAchievement(const std::string& id) override { Call("_unlockAchievement", {id}); }

 private:
  // The single way into the activity, for Ask as well. It must not run before Init has set
  // currentActivity.
  JavaValue Call(std::string_view method, const std::vector<JavaValue>& args = {});

  // A result of another type reads as false, 0 or the empty text.
  template <class T>
  T Ask(std::string_view method, const std::vector<JavaValue>& args = {}) {
    const JavaValue result = Call(method, args);
    // The type must match exactly, as nothing is converted: a 64-bit number asked for as int reads
    // as 0.
    return std::holds_alternative<T>(result) ? std::get<T>(result) : T{};
  }

  JavaInterop& interop_;
  std::shared_ptr<JavaClass> activityClass;
  // Null until Init, which throws if it finds none.
  std::shared_ptr<JavaObject> currentActivity;
};

}  // namespace fm
