/*
 * Answers the calls the game would make to its Android activity. Call first tries Query, whose
 * results go straight back to the caller, and then Perform, which acts and reports through
 * messages posted to the engine. Sign-in state decides whether cloud saves work, and those are
 * kept as files below the data folder. Notifications, scores and achievements live only in memory.
 * The background flag is held by a separate behaviour, because the engine reports pauses to
 * behaviours.
 */
#include "sandbox/SandboxActivity.h"

#include <algorithm>
#include <cctype>

#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/platform/Device.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "framework/Singleton.h"
#include "framework/native/NativeTypes.h"
#include "sandbox/SandboxDialog.h"

namespace fm {

namespace {

using Args = std::vector<JavaValue>;

constexpr int kVersionCode = 1;
// New enough for the web view.
constexpr int kOsVersion = 28;
// A saved park is tens of kilobytes.
constexpr std::uint64_t kMaxCloudSaveBytes = 16 << 20;

// Notices when the application goes to the background, as an activity would.
class BackgroundWatcher final : public SingletonBehaviour<BackgroundWatcher> {
 public:
  static constexpr const char* kTypeName = "Sandbox Activity";

  // The flag latches: coming back calls this with false, which leaves it set. It stays so until
  // _clearFromBackgroundFlag, so the game can still ask after it has resumed.
  void OnPause(bool paused) override { wasInBackground |= paused; }

  bool wasInBackground = false;
};

template <class T = std::string>
const T& Arg(const Args& args, std::size_t index) {
  // Nothing is converted. A missing argument throws from at, and one of another type throws from
  // std::get, so an int does not pass for an std::int64_t. The reference points into args and is
  // valid only as long as they are.
  return std::get<T>(args.at(index));
}

void Answer(std::string receiver, std::string text) {
  Engine::Get().PostMessage("Main", std::move(receiver), std::move(text));
}

void AnswerCloudSave(GoogleCloudSaveResponseType type, std::string data = {}) {
  Answer("OnGoogleCloudSaveFinished", ToJson(GoogleCloudSaveResponse{type, std::move(data)}));
}

// Anything but letters and digits is spelt as its code, so no name leaves the folder and no two share a file.
std::string CloudSaveFile(std::string_view saveName) {
  std::string file = Engine::Get().Info().dataPath + "/sandbox/platform-saves/";
  // A space has code 32, so "park 1" becomes "park_0321". The three fixed digits keep the code
  // apart from a digit that follows it, and "_" itself is spelt "_095". The unsigned char matters,
  // since std::isalnum is undefined for negative values.
  for (const unsigned char c : saveName)
    file += std::isalnum(c) ? std::string(1, static_cast<char>(c)) : Format("_{0:D3}", c);
  return file + ".save";
}

void ShowAlert(const Args& args) {
  SandboxDialog::Show(
      {.title = Arg(args, 0), .text = Arg(args, 1), .onConfirm = [] { Answer("OnNativeAlertClicked", "1"); }});
}

// The arguments are the share's type, and then its texts.
void ShowShare(const Args& args) {
  const int type = Arg<int>(args, 0);
  std::string text = "Nothing is sent from here. A phone would share this:";
  // Starts at 1 to skip the type. Empty texts are left out so that they make no blank paragraphs.
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (!Arg(args, i).empty()) text += "\n\n" + Arg(args, i);
  }
  // The type only picks the title. The success message carries the number the game passed in, and
  // is sent when the dialog is confirmed.
  const auto target = static_cast<ShareType>(type);
  SandboxDialog::Show({.title = target == ShareType::LinkOnly ? "Share a link" : Format("Share to {0}", target),
                       .text = std::move(text),
                       .onConfirm = [type] { Answer("OnShareSuccess", ToText(type)); }});
}

void ShowMail(const Args& args) {
  // The recipient comes last in the arguments, after the two texts shown below it. No message is
  // posted when this dialog closes.
  const std::string& recipient = Arg(args, 2);
  SandboxDialog::Show({.title = "Support mail",
                       .text = Format("Nothing is sent from here. A phone would write to {0}:\n\n{1}\n\n{2}",
                                      recipient.empty() ? "support" : recipient, Arg(args, 0), Arg(args, 1))});
}

void OfferRestart() {
  SandboxDialog::Show({.title = "Restart",
                       .text = "A phone would restart the game now. Here, quit and start it again.",
                       .confirm = "Quit",
                       .onConfirm = [] { Engine::Get().RequestQuit(); },
                       .cancel = "Later"});
}

void ShowList(std::string title, const std::vector<std::string>& lines) {
  SandboxDialog::Show({.title = std::move(title), .text = lines.empty() ? "Nothing yet." : Strings::Join(lines, "\n")});
}

}  // namespace

// This one object plays both the class and, through its "context" field, the activity instance.
// shared_from_this needs the object to be owned by a shared_ptr already; otherwise it throws
// std::bad_weak_ptr.
std::shared_ptr<JavaClass> SandboxActivity::FindClass(std::string_view name) {
  return name == Engine::Get().Info().applicationId + ".KEPAndroidActivity" ? shared_from_this() : nullptr;
}

std::shared_ptr<JavaObject> SandboxActivity::GetStatic(std::string_view field) {
  return field == "context" ? shared_from_this() : nullptr;
}

JavaValue SandboxActivity::Call(std::string_view method, const Args& args) {
  // The optional tells "not a query" from a query whose answer is false: _isGameInstalled gives a
  // result holding false, and so never reaches Perform.
  if (std::optional<JavaValue> result = Query(method)) return *result;
  Perform(method, args);
  return {};
}

std::optional<JavaValue> SandboxActivity::Query(std::string_view method) const {
  Device& device = *Engine::Get().GetPlatform().device;
  if (method == "_isInternetAvailable") return device.GetReachability() != Reachability::NotReachable;
  if (method == "_getCountryCode") return device.Info().countryCode;
  if (method == "_getBundleVersionName") return device.Info().version;
  if (method == "_getBundleVersionCode") return kVersionCode;
  if (method == "_getOSVersion") return kOsVersion;
  if (method == "_isGameInstalled") return false;
  if (method == "_isFromBackground") return BackgroundWatcher::Instance().wasInBackground;
  if (method == "_checkStoragePermission") return true;
  if (method == "_isPlatformServiceSignedIn") return signedIn_;
  return std::nullopt;
}

// Each branch returns, so a method that matches none reaches the throw at the end. The casts to
// void drop results that a function returning void could not pass on.
void SandboxActivity::Perform(std::string_view method, const Args& args) {
  if (method == "_init") return Init();
  if (method == "_showAlert") return ShowAlert(args);
  if (method == "_shareTo" || method == "_shareLink") return ShowShare(args);
  if (method == "_sendSupportMail") return ShowMail(args);
  if (method == "_scheduleLocalNotification") return ScheduleNotifications(args);
  if (method == "_cancelAllNotification") return notifications.clear();
  if (method == "_cancelLocalNotificationWithId") return void(notifications.erase(Arg<int>(args, 0)));
  if (method == "_clearFromBackgroundFlag") return void(BackgroundWatcher::Instance().wasInBackground = false);
  if (method == "_requestStoragePermission") return Answer("OnPermissionRequested", "1");
  if (method == "_restartApp") return OfferRestart();
  if (method == "_signInToPlatformService") return SignIn();
  if (method == "_signOutPlatformService") return void(signedIn_ = false);
  if (method == "_writeCloudSave") return WriteCloudSave(Arg(args, 0), Arg(args, 1));
  if (method == "_loadCloudSave") return LoadCloudSave(Arg(args, 0));
  if (method == "_showLeaderboard") return ShowLeaderboard();
  if (method == "_postToLeaderboard") return PostToLeaderboard(Arg(args, 0), Arg<std::int64_t>(args, 1));
  if (method == "_showAchievement") return ShowList("Achievements", {achievements.begin(), achievements.end()});
  if (method == "_unlockAchievement") return void(achievements.insert(Arg(args, 0)));
  throw FatalError("the activity has no method " + std::string(method));
}

void SandboxActivity::Init() {
  signedIn_ = false;
  // The instance is asked for only to have the watcher in place; a pause before it exists would go
  // unnoticed.
  BackgroundWatcher::Instance();
}

// Argument 0 is the count, 1 to 4 are parallel lists, and 5 is one colour shared by all the
// notifications. A list shorter than the count throws at the first missing entry, with the earlier
// ones already recorded.
void SandboxActivity::ScheduleNotifications(const Args& args) {
  const auto& titles = Arg<std::vector<std::string>>(args, 1);
  const auto& messages = Arg<std::vector<std::string>>(args, 2);
  const auto& delays = Arg<std::vector<double>>(args, 3);
  const auto& ids = Arg<std::vector<int>>(args, 4);
  for (int i = 0; i < Arg<int>(args, 0); ++i) {
    // An id used again replaces its notification: ids 7 and 7 leave only the second.
    notifications[ids.at(i)] = {titles.at(i), messages.at(i), delays.at(i), Arg<int>(args, 5)};
  }
}

void SandboxActivity::SignIn() {
  signedIn_ = true;
  // Signing in cannot fail here, and the game learns of it by message, not from the call's result.
  Answer("OnPlatformServiceSignedIn", "1");
}

void SandboxActivity::WriteCloudSave(const std::string& saveName, const std::string& data) const {
  using enum GoogleCloudSaveResponseType;
  // Every path posts exactly one response, so a game waiting for the answer is not left hanging.
  if (!signedIn_) return AnswerCloudSave(UploadFailNoAccount);
  AnswerCloudSave(Files::Write(CloudSaveFile(saveName), data) ? UploadSuccess : UploadFailOpeningSnapshot);
}

void SandboxActivity::LoadCloudSave(const std::string& saveName) const {
  using enum GoogleCloudSaveResponseType;
  if (!signedIn_) return AnswerCloudSave(DownloadFailNoAccount);
  const std::string file = CloudSaveFile(saveName);
  // Checked apart from the read, so that a player with no save yet gets a different answer from
  // one whose file cannot be read.
  if (!Files::Exists(file)) return AnswerCloudSave(DownloadFailNoData);
  const std::optional<std::string> data = Files::Read(file, kMaxCloudSaveBytes);
  AnswerCloudSave(data ? DownloadSuccess : DownloadFailOpeningSnapshot, data.value_or(""));
}

void SandboxActivity::PostToLeaderboard(const std::string& leaderboardId, std::int64_t score) {
  // try_emplace inserts the first score and otherwise leaves the old entry alone; either way best
  // refers to the stored value. Posting 500 and then 300 keeps 500.
  std::int64_t& best = scores.try_emplace(leaderboardId, score).first->second;
  best = std::max(best, score);
}

void SandboxActivity::ShowLeaderboard() const {
  std::vector<std::string> lines;
  // The map is ordered by id, so the boards are listed by name and not by score.
  for (const auto& [leaderboardId, score] : scores) lines.push_back(Format("{0}: {1:N0}", leaderboardId, score));
  ShowList("Leaderboards", lines);
}

}  // namespace fm
