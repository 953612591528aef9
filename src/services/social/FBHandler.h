// The game's side of the social network: checks the connection and the login, and keeps the player's profile.
#pragma once

#include <string>

namespace fm {

class GameHost;
struct SocialResult;

struct FBProfile {
  std::string userID;
  std::string firstName;
  std::string lastName;
  std::string email;
};

class FBHandler {
 public:
  void Init(GameHost& inMain);

  void Login();
  void Logout();
  bool IsLoggedIn() const;
  bool IsProcessingFB() const;
  std::string GetUserFullName() const;

  // Without internet or a login, these tell the player so and do nothing else.
  void InviteFriends();
  void Share(const std::string& url);
  void GetProfile();
  void GetFriends();
  // The picture is stored in the data folder, under the id of the player's own profile.
  void GetProfilePictureFor(const std::string& socialId);
  void ResetFBPermission();

  // Fails silently.
  void GetFriendsProfilePicture();
  void ShowNotLoggedInAlert();

  FBProfile profile;

 private:
  bool CheckInternet();
  bool CheckInternetAndLogin();
  void ProcessLogin();

  void OnInitComplete(bool loggedIn);
  void OnLoginComplete(bool result, const std::string& socialId);
  void OnGetProfileComplete(const SocialResult& result);
  void OnGetProfilePictureComplete(const SocialResult& result);

  GameHost* main = nullptr;
};

}  // namespace fm
