/*
 * Guards the game's Facebook actions with connection and login checks, and copies the answers into
 * profile. Init has to come first, because it sets main, which the checks read. A login found at
 * start-up and one made later both end in ProcessLogin, which asks for the player's details and
 * picture. The callbacks capture this, so the handler must outlive any answer still to come.
 */
#include "services/social/FBHandler.h"

#include <algorithm>
#include <cctype>

#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "framework/KEP.h"
#include "framework/native/NativeWrapper.h"
#include "services/GameHost.h"
#include "services/hub/GameSupport.h"
#include "services/hub/OnlineHandler.h"
#include "services/social/FacebookManager.h"

namespace fm {

namespace {

constexpr KEPLogType kLog = KEPLogType::GameFB;
// Pixels.
constexpr int kPictureSize = 125;

// The id comes from outside, so nothing in it may lead out of the folder.
std::string PictureFile(std::string userId) {
  // Everything but letters, digits and hyphens becomes an underscore, so "../a.b" turns into
  // "___a_b". The lambda takes an unsigned char because isalnum is undefined for negative values.
  std::ranges::replace_if(
      userId, [](unsigned char c) { return !std::isalnum(c) && c != '-'; }, '_');
  return Format("{0}/{1}_.jpg", Engine::Get().Info().dataPath, userId);
}

void OnGetFriendsComplete(const SocialResult& result) {
  if (result.error.empty()) KEP::Log(kLog, "On Get Friends");
}

void OnGetFriendsProfilePictureComplete(const SocialResult&) {
  KEP::Log(kLog, "On Get Friends");
}

void OnRemovePermission(const SocialResult& result) {
  if (result.error.empty()) KEP::Log(kLog, "Removed FB permission");
}

void OnInviteComplete(bool result, int count) {
  if (!result) return KEP::Log(kLog, "Invited friends failed");
  if (count > 0) return KEP::Log(kLog, "Invited {0} friends", count);
  KEP::Log(kLog, "Invited friends success but no new friends invited");
}

void OnShareComplete(bool result) {
  KEP::Log(kLog, result ? "Share complete" : "Share failed");
}

}  // namespace

void FBHandler::Init(GameHost& inMain) {
  KEP::Log(KEPLogType::GameDebug, "Initializing fbhandler");
  main = &inMain;
  // The manager only keeps the permissions here, for a later Login. Without the player's consent
  // to Facebook it returns early and this callback never runs.
  KEP::Facebook()->Init([this](bool loggedIn) { OnInitComplete(loggedIn); },
                        {"public_profile", "user_friends", "email"});
}

void FBHandler::Login() {
  if (!CheckInternet()) return;
  KEP::Facebook()->Login([this](bool result, const std::string& socialId) { OnLoginComplete(result, socialId); });
}

void FBHandler::Logout() {
  KEP::Facebook()->Logout();
}

bool FBHandler::IsLoggedIn() const {
  return KEP::Facebook()->IsLoggedIn();
}

bool FBHandler::IsProcessingFB() const {
  // Covers start-up and the login, share and invite dialogs. Graph queries such as GetProfile do
  // not set it.
  return KEP::Facebook()->processingFB;
}

std::string FBHandler::GetUserFullName() const {
  // Until the profile has arrived both names are empty, and the result is a single space.
  return profile.firstName + " " + profile.lastName;
}

void FBHandler::InviteFriends() {
  if (CheckInternetAndLogin()) KEP::Facebook()->InviteAppRequest("Test Invite Friends", OnInviteComplete);
}

void FBHandler::Share(const std::string& url) {
  if (CheckInternetAndLogin()) KEP::Facebook()->Share(url, "", "Share Title", "Share Description", OnShareComplete);
}

void FBHandler::GetProfile() {
  if (!CheckInternetAndLogin()) return;
  KEP::Facebook()->API("/me?fields=first_name,last_name,email", GraphMethod::GET,
                       [this](const SocialResult& result) { OnGetProfileComplete(result); });
}

void FBHandler::GetFriends() {
  if (CheckInternetAndLogin()) KEP::Facebook()->API("me/friends", GraphMethod::GET, OnGetFriendsComplete);
}

void FBHandler::GetProfilePictureFor(const std::string& socialId) {
  if (!CheckInternetAndLogin()) return;
  // The size is used for both sides, so id 42 asks for "42/picture?width=125&height=125".
  KEP::Facebook()->API(Format("{0}/picture?width={1}&height={1}", socialId, kPictureSize), GraphMethod::GET,
                       [this](const SocialResult& result) { OnGetProfilePictureComplete(result); });
}

void FBHandler::ResetFBPermission() {
  if (!CheckInternetAndLogin()) return;
  KEP::Facebook()->API("me/permissions", GraphMethod::DELETE, OnRemovePermission);
}

void FBHandler::GetFriendsProfilePicture() {
  // Reads the flag directly, because CheckInternet would open the pop-up and this request must not
  // disturb the player.
  if (!main->internetAvailable) return KEP::Log(kLog, "internet not available");
  if (!IsLoggedIn()) return;
  KEP::Facebook()->API("/me/friends?fields=name,picture", GraphMethod::GET, OnGetFriendsProfilePictureComplete);
}

void FBHandler::ShowNotLoggedInAlert() {
  main->gameSupport->nativeWrapper->ShowAlert("Not Logged In", "FB is not logged in");
}

bool FBHandler::CheckInternet() {
  if (!main->internetAvailable) main->ShowNoInternetPopUp();
  // Read again rather than remembered, so the answer is the state after the pop-up call.
  return main->internetAvailable;
}

bool FBHandler::CheckInternetAndLogin() {
  // The connection is checked first, so an offline player gets one message and not also the login
  // alert.
  if (!CheckInternet()) return false;
  if (!IsLoggedIn()) ShowNotLoggedInAlert();
  return IsLoggedIn();
}

// Callers must set profile.userID beforehand, since the picture's request is built from it. Names
// and email arrive through a callback and may still be empty when the server update is sent.
void FBHandler::ProcessLogin() {
  GetProfile();
  GetProfilePictureFor(profile.userID);
  main->gameSupport->onlineHandler->ServerUpdateGDPRFacebook();
}

void FBHandler::OnInitComplete(bool loggedIn) {
  KEP::Log(kLog, "Facebook Initialized loggedin {0}", loggedIn);
  // Without a login left from before there is nothing to fetch; the same work is done once Login
  // succeeds.
  if (!loggedIn) return;
  profile.userID = KEP::Facebook()->UserId();
  ProcessLogin();
}

void FBHandler::OnLoginComplete(bool result, const std::string& socialId) {
  if (!result) return KEP::Log(kLog, "Login FB Failed");
  KEP::Log(kLog, "Login FB Complete with userId {0}", socialId);
  profile.userID = socialId;
  ProcessLogin();
}

void FBHandler::OnGetProfileComplete(const SocialResult& result) {
  // A failed answer leaves the profile as it was.
  if (!result.error.empty()) return;
  profile.firstName = result.fields["first_name"].AsText();
  profile.lastName = result.fields["last_name"].AsText();
  // The email may be missing from a good answer, and then the earlier value stays.
  if (const Json* email = result.fields.Find("email")) profile.email = email->AsText();
  KEP::Log(kLog, "On Get name {0}{1} email {2}", profile.firstName, profile.lastName, profile.email);
}

void FBHandler::OnGetProfilePictureComplete(const SocialResult& result) {
  KEP::Log(kLog, "On Get Profile Picture");
  // An empty picture is dropped too, so that it does not overwrite a stored one with an empty
  // file.
  if (!result.error.empty() || result.picture.empty()) return;
  if (!Files::Write(PictureFile(profile.userID), result.picture)) KEP::Log(kLog, "The picture could not be stored");
}

}  // namespace fm
