/*
 * Carries the game's requests to the Android activity, naming each Java method by a string. Init
 * must succeed before anything else reaches the activity, because Call uses currentActivity
 * unchecked. Names, argument order and argument types have to agree with the Java side, and the
 * C++ compiler cannot check them.
 */
#include "framework/native/NativeAndroid.h"

#include "engine/Engine.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/text/Dates.h"
#include "engine/text/Format.h"
#include "framework/config/AppConfig.h"

namespace fm {

void NativeAndroid::Init() {
  // An application id of "a.b" gives "a.b.KEPAndroidActivity", so the class must sit in the
  // package named by the id.
  const std::string className = Engine::Get().Info().applicationId + ".KEPAndroidActivity";
  activityClass = interop_.FindClass(className);
  // A missing class and an empty "context" both end as null, and so in the same error below.
  currentActivity = activityClass ? activityClass->GetStatic("context") : nullptr;
  if (!currentActivity) throw FatalError("the application has no activity " + className);
  Call("_init", {false});
}

void NativeAndroid::RateApp() {
  Engine::Get().OpenUrl(AppConfig::Instance().GetRateAppURL());
}

bool NativeAndroid::IsGameInstalled(const GameURLScheme& scheme) {
  return Ask<bool>("_isGameInstalled", {scheme.androidScheme});
}

bool NativeAndroid::ShowAlert(const std::string& title, const std::string& message) {
  Call("_showAlert", {title, message});
  // NativeWrapper keeps this answer as its sign that an alert is open.
  return true;
}

std::string NativeAndroid::GetBundleAppVersion() {
  const int code = Ask<int>("_getBundleVersionCode");
  // Version name "1.4" with code 27 gives "1.4.27".
  return Format("{0}.{1}", GetAppVersion(), code);
}

void NativeAndroid::ShareTo(ShareType type, const std::string& title, const std::string& message,
                            const std::string& imagePath) {
  // The type crosses as its number, so reordering ShareType changes what Java is asked to do.
  Call("_shareTo", {static_cast<int>(type), title, message, imagePath});
}

void NativeAndroid::ShareLink(ShareType type, const std::string& title, const std::string& url) {
  Call("_shareLink", {static_cast<int>(type), title, url});
}

void NativeAndroid::SendSupportMail(const std::string& title, const std::string& message,
                                    const std::string& recipient) {
  Call("_sendSupportMail", {title, message, recipient});
}

void NativeAndroid::ScheduleLocalNotifications(const LocalNotificationWrapper& batch, int notifIconColor) {
  const int count = static_cast<int>(batch.titles.size());
  // The lists go in another order than LocalNotificationWrapper declares them, with the ids last.
  // The count comes from the titles alone, so the other lists must be as long.
  Call("_scheduleLocalNotification", {count, batch.titles, batch.messages, batch.delays, batch.ids, notifIconColor});
}

void NativeAndroid::WriteGoogleCloudSave(const std::string& saveName, const std::string& data) {
  // The save is stamped with the device's local time, as text.
  Call("_writeCloudSave", {saveName, data, Dates::GeneralText(Engine::Get().GetClock().LocalSeconds())});
}

void NativeAndroid::PostToLeaderboard(const std::string& leaderboardId, std::int64_t score) {
  Call("_postToLeaderboard", {leaderboardId, score});
}

JavaValue NativeAndroid::Call(std::string_view method, const std::vector<JavaValue>& args) {
  return currentActivity->Call(method, args);
}

}  // namespace fm
