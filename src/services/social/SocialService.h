// The outside social network. Its callbacks run on the main thread, never inside one of these calls.
#pragma once

#include <vector>

#include "engine/core/Base.h"
#include "engine/core/Enum.h"
#include "engine/json/Json.h"

namespace fm {

NAMED_ENUM(GraphMethod, GET, DELETE);

// The outcome of a dialog or a graph query.
struct SocialResult {
  // The answer as it arrived; empty when there was none.
  std::string rawText;
  bool cancelled = false;
  std::string error;
  Json fields;
  // Of a share, when the network tells it.
  std::string postId;
  // The JPEG file that a picture query answers.
  std::string picture;
};

class SocialService {
 public:
  using Callback = std::function<void(const SocialResult& result)>;

  virtual ~SocialService() = default;

  // `onGameShown` is told when the network's own screens cover and uncover the game.
  virtual void Start(Action onStarted, std::function<void(bool shown)> onGameShown) = 0;
  virtual bool IsStarted() const = 0;
  virtual void ReportActivation() = 0;

  virtual void Login(const std::vector<std::string>& readPermissions, Callback callback) = 0;
  virtual void Logout() = 0;
  virtual bool IsLoggedIn() const = 0;
  // Of the current login.
  virtual std::string UserId() const = 0;

  // The result's field "to" lists the ids of those invited, separated by commas.
  virtual void Invite(const std::string& message, Callback callback) = 0;
  virtual void ShareLink(const std::string& url, Callback callback) = 0;
  virtual void Query(const std::string& query, GraphMethod method, Callback callback) = 0;
};

}  // namespace fm
