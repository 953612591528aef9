// Wraps the social network: one dialog at a time, graph queries, and the list of friends already invited.
#pragma once

#include "engine/json/Record.h"
#include "services/social/SocialService.h"

namespace fm {

NAMED_ENUM(FBActionType, Idle, Login, Share, InviteAppRequest);

using OnFBInitComplete = std::function<void(bool loggedIn)>;
using OnFBLoginComplete = std::function<void(bool result, const std::string& socialId)>;
using OnFBInviteComplete = std::function<void(bool result, int count)>;
using OnFBShareComplete = std::function<void(bool result)>;

struct InvitedFriends {
  std::vector<std::string> to;
  RECORD_FIELDS(to)
};

class FacebookManager {
 public:
  static constexpr const char* invitedFriendsKey = "invitedFriends";

  static FacebookManager& Instance();

  void Init(OnFBInitComplete callback, std::vector<std::string> permissions);
  void OnInitComplete();
  void OnHideGame(bool /*isGameShown*/) {}

  // Does nothing, and never answers, until the network has started.
  void Login(OnFBLoginComplete callback);
  void Logout();
  bool IsLoggedIn() const;
  // Of the current login.
  std::string UserId() const;

  // The callback's count leaves out friends who had been invited before.
  void InviteAppRequest(const std::string& message, OnFBInviteComplete callback);
  // Only the link reaches the network, which takes picture and texts from the linked page.
  void Share(const std::string& contentURL, const std::string& photoURL, const std::string& title,
             const std::string& description, OnFBShareComplete callback);
  void API(const std::string& query, GraphMethod method, SocialService::Callback callback);

  void FBActionResult(const SocialResult& result);
  bool CheckNewInvitedUsers(const InvitedFriends& record) const;
  // Adds the ids that are new to `invitedFriends`, and answers how many that were.
  int GetNewInvitedFriendsCount(const InvitedFriends& record);

  bool initialized = false;
  bool processingFB = false;
  FBActionType currentFBAction = FBActionType::Idle;
  InvitedFriends invitedFriends;

 private:
  SocialService::Callback BeginAction(FBActionType action);
  void FinishLogin(bool success);
  void FinishShare(bool success, const SocialResult& result);
  void FinishInvite(bool success, const SocialResult& result);

  std::vector<std::string> loginPermissions;
  OnFBInitComplete onFBInitComplete;
  OnFBLoginComplete onFBLoginComplete;
  OnFBInviteComplete onFBInviteComplete;
  OnFBShareComplete onFBShareComplete;
};

}  // namespace fm
