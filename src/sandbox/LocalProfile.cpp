/*
 * Answers the social calls from a login file and a handful of fixed replies. Start, Login and
 * Logout set loggedIn_ along with the file, and Answer checks it before any query. Results are
 * worked out at once, but reach the callback a frame later through Reply.
 */
#include "sandbox/LocalProfile.h"

#include "engine/core/Files.h"
#include "sandbox/NextFrame.h"

namespace fm {

namespace {

constexpr const char* kUserId = "local-player";

SocialResult Success(std::string json) {
  // Parsing has to come before the return, where the text is moved into rawText.
  Json fields = Json::Parse(json).value_or(Json());
  return {.rawText = std::move(json), .fields = std::move(fields)};
}

SocialResult Failure(const std::string& error) {
  return {.rawText = error, .error = error};
}

void Reply(SocialService::Callback callback, SocialResult result) {
  if (callback) RunNextFrame([callback = std::move(callback), result = std::move(result)] { callback(result); });
}

}  // namespace

void LocalProfile::Start(Action onStarted, std::function<void(bool)>) {
  RunNextFrame([this, onStarted = std::move(onStarted)] {
    started_ = true;
    // A login from an earlier run is picked up here, before onStarted is called, so that the
    // caller can already ask for it.
    loggedIn_ = Files::Exists(loginFile_);
    onStarted();
  });
}

void LocalProfile::Login(const std::vector<std::string>&, Callback callback) {
  // The player counts as logged in only if the file was written, since its existence is what the
  // next Start goes by.
  loggedIn_ = Files::Write(loginFile_, kUserId);
  Reply(std::move(callback), loggedIn_ ? Success("{}") : Failure("The login could not be stored"));
}

void LocalProfile::Logout() {
  Files::Remove(loginFile_);
  loggedIn_ = false;
}

std::string LocalProfile::UserId() const {
  return loggedIn_ ? kUserId : "";
}

void LocalProfile::Invite(const std::string&, Callback callback) {
  Reply(std::move(callback), Failure("The local profile has no friends to invite"));
}

void LocalProfile::ShareLink(const std::string&, Callback callback) {
  Reply(std::move(callback), Failure("The local profile has no feed to post to"));
}

void LocalProfile::Query(const std::string& query, GraphMethod method, Callback callback) {
  Reply(std::move(callback), Answer(query, method));
}

SocialResult LocalProfile::Answer(std::string_view query, GraphMethod method) {
  if (!loggedIn_) return Failure("Not logged in");

  // Parameters and one leading slash are dropped, so "/me?fields=id" is matched as "me". Without a
  // '?' the whole query is kept.
  std::string_view path = query.substr(0, query.find('?'));
  if (path.starts_with('/')) path.remove_prefix(1);

  if (method == GraphMethod::GET && path == "me") return Success(R"({"first_name":"Local","last_name":"Player"})");
  if (method == GraphMethod::GET && path == "me/friends") return Success(R"({"data":[]})");
  if (method == GraphMethod::DELETE && path == "me/permissions") {
    // Giving up the permissions also ends the login, so a query after this one fails with "Not
    // logged in".
    Logout();
    return Success(R"({"success":true})");
  }
  return Failure("The local profile has no such thing");
}

}  // namespace fm
