// A stand-in for the social network: one made-up profile without friends or a picture. Nothing is posted anywhere.
#pragma once

#include "services/social/SocialService.h"

namespace fm {

class LocalProfile final : public SocialService {
 public:
  // The file exists for as long as the player is logged in, so a login outlasts the run.
  explicit LocalProfile(std::string loginFile) : loginFile_(std::move(loginFile)) {}

  void Start(Action onStarted, std::function<void(bool shown)>) override;
  bool IsStarted() const override { return started_; }
  void ReportActivation() override {}
  void Login(const std::vector<std::string>&, Callback callback) override;
  void Logout() override;
  bool IsLoggedIn() const override { return loggedIn_; }
  std::string UserId() const override;
  void Invite(const std::string&, Callback callback) override;
  void ShareLink(const std::string&, Callback callback) override;
  void Query(const std::string& query, GraphMethod method, Callback callback) override;

 private:
  SocialResult Answer(std::string_view query, GraphMethod method);

  std::string loginFile_;
  bool started_ = false;
  bool loggedIn_ = false;
};

}  // namespace fm
