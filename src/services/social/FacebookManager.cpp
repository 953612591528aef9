/*
 * Starts the social service once the player has consented, and runs its dialogs and graph queries.
 * BeginAction notes which dialog is open, and the service's answer comes back to FBActionResult,
 * which judges it and lets the matching Finish method call the waiting callback. There is room for
 * one open action only, so a caller must let a dialog end before beginning the next. Graph queries
 * bypass this state and hand their callback straight to the service.
 */
#include "services/social/FacebookManager.h"

#include <utility>

#include "engine/text/Strings.h"
#include "framework/KEP.h"
#include "framework/consent/GDPRManager.h"
#include "framework/save/SaveDataManager.h"
#include "framework/util/ExtensionMethods.h"
#include "framework/util/Util.h"
#include "services/OutsideServices.h"

namespace fm {

namespace {

constexpr KEPLogType kLog = KEPLogType::MgrFB;

SocialService& Service() {
  // Dereferenced without a check, so social has to be set before anything here reaches the
  // service.
  return *RunLocal<OutsideServices>().social;
}

bool Succeeded(FBActionType action, const SocialResult& result) {
  // An answer without raw text counts as a failure and is not logged, even when it carries no
  // error.
  if (result.rawText.empty()) return false;
  // A login's answer may hold the access token, however the login ended.
  const std::string response = action == FBActionType::Login ? "" : result.rawText;
  // Tested before the error, so a cancelled dialog that also reports an error is logged as
  // cancelled.
  if (result.cancelled) {
    KEP::Log(kLog, "Action {0} cancelled response:{1}", action, response);
    return false;
  }
  if (!result.error.empty()) {
    KEP::Log(kLog, "Action {0} with error {1} response:{2}", action, result.error, response);
    return false;
  }
  KEP::Log(kLog, "Action {0} success response:{1}", action, response);
  return true;
}

}  // namespace

FacebookManager* KEP::Facebook() {
  return &FacebookManager::Instance();
}

FacebookManager& FacebookManager::Instance() {
  return RunLocal<FacebookManager>();
}

void FacebookManager::Init(OnFBInitComplete callback, std::vector<std::string> permissions) {
  onFBInitComplete = std::move(callback);
  loginPermissions = std::move(permissions);
  // With nothing saved yet, the list starts empty.
  invitedFriends = KEP::Save()->GetData<InvitedFriends>(invitedFriendsKey).value_or(InvitedFriends());
  // Tells that Init has run, not that the network is started: it is true without consent as well.
  initialized = true;
  // Without the player's consent the social network is never started, so no action can reach it.
  if (!KEP::GDPR()->data.facebookEnabled) return;
  // Set before Start, so that an answer given during that call could still clear it.
  processingFB = true;
  Service().Start([this] { OnInitComplete(); }, [this](bool shown) { OnHideGame(shown); });
}

void FacebookManager::OnInitComplete() {
  if (!Service().IsStarted()) return;
  Service().ReportActivation();
  Util::SafeInvoke(onFBInitComplete, IsLoggedIn());
  currentFBAction = FBActionType::Idle;
  processingFB = false;
}

void FacebookManager::Login(OnFBLoginComplete callback) {
  if (!Service().IsStarted()) return;
  onFBLoginComplete = std::move(callback);
  Service().Login(loginPermissions, BeginAction(FBActionType::Login));
}

void FacebookManager::Logout() {
  if (Service().IsStarted() && IsLoggedIn()) Service().Logout();
}

bool FacebookManager::IsLoggedIn() const {
  return Service().IsLoggedIn();
}

std::string FacebookManager::UserId() const {
  return Service().UserId();
}

void FacebookManager::InviteAppRequest(const std::string& message, OnFBInviteComplete callback) {
  onFBInviteComplete = std::move(callback);
  Service().Invite(message, BeginAction(FBActionType::InviteAppRequest));
}

void FacebookManager::Share(const std::string& contentURL, const std::string& /*photoURL*/,
                            const std::string& /*title*/, const std::string& /*description*/,
                            OnFBShareComplete callback) {
  onFBShareComplete = std::move(callback);
  Service().ShareLink(contentURL, BeginAction(FBActionType::Share));
}

void FacebookManager::API(const std::string& query, GraphMethod method, SocialService::Callback callback) {
  Service().Query(query, method, std::move(callback));
}

void FacebookManager::FBActionResult(const SocialResult& result) {
  // The member is Idle from here on, so the local copy decides which Finish method runs. An answer
  // that comes while no action is open calls none of them.
  const FBActionType action = std::exchange(currentFBAction, FBActionType::Idle);
  const bool success = Succeeded(action, result);
  if (action == FBActionType::Login) FinishLogin(success);
  if (action == FBActionType::Share) FinishShare(success, result);
  if (action == FBActionType::InviteAppRequest) FinishInvite(success, result);
  processingFB = false;
}

bool FacebookManager::CheckNewInvitedUsers(const InvitedFriends& record) const {
  for (const std::string& id : record.to) KEP::Log(kLog, "invited {0}", id);
  return !record.to.empty();
}

int FacebookManager::GetNewInvitedFriendsCount(const InvitedFriends& record) {
  // The growth of the list is the count. With a and b stored, a record of b and c takes the size
  // from 2 to 3 and gives 1; an id repeated within the record counts once.
  const std::size_t before = invitedFriends.to.size();
  for (const std::string& id : record.to) Util::SafeAdd(invitedFriends.to, id);
  return static_cast<int>(invitedFriends.to.size() - before);
}

// Evaluated as an argument of the service call, so the state is in place before the service runs,
// and even an immediate answer finds the right action.
SocialService::Callback FacebookManager::BeginAction(FBActionType action) {
  currentFBAction = action;
  processingFB = true;
  return [this](const SocialResult& result) { FBActionResult(result); };
}

void FacebookManager::FinishLogin(bool success) {
  if (success) KEP::Log(kLog, "Logged In");
  // The id is asked for only after a success; a failure passes an empty one.
  Util::SafeInvoke(onFBLoginComplete, success, success ? UserId() : "");
}

void FacebookManager::FinishShare(bool success, const SocialResult& result) {
  if (success) KEP::Log(kLog, result.postId.empty() ? "User click done" : "PostId " + result.postId);
  Util::SafeInvoke(onFBShareComplete, success);
}

void FacebookManager::FinishInvite(bool success, const SocialResult& result) {
  const Json& to = result.fields["to"];
  // A success that names no recipients is reported as a failure with a count of 0, and the stored
  // list is left alone.
  if (!success || to.IsNull()) return Util::SafeInvoke(onFBInviteComplete, false, 0);

  // The recipients are split at commas, so "12,34" gives two ids.
  const InvitedFriends record{Strings::Split(ExtensionMethods::TextForm(to), ',')};
  CheckNewInvitedUsers(record);
  const int count = GetNewInvitedFriendsCount(record);
  // Handed to the save data before the callback runs, so an exception thrown there cannot keep the
  // new ids from it.
  KEP::Save()->SetData(invitedFriendsKey, invitedFriends);
  Util::SafeInvoke(onFBInviteComplete, true, count);
}

}  // namespace fm
