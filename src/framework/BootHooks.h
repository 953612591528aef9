// Where the layers above plug into the framework's boot. Whoever owns the managers fills RunLocal<BootHooks>() before
// AppManager::Init; a hook that is left empty is passed over.
#pragma once

#include <functional>
#include <memory>

namespace fm {

class Json;

// A manager of a higher layer that AppManager owns and boots.
class BootHook {
 public:
  virtual ~BootHook() = default;

  // The second boot stage, before the service hub exists.
  virtual void Init() = 0;
  // The last boot step, when the hub is up.
  virtual void BootUp() = 0;
};

// The service that push notifications arrive through.
class PushSource {
 public:
  // The payload is a JSON object.
  using NotificationCallback = std::function<void(const Json& payload)>;

  virtual ~PushSource() = default;

  virtual void SetNotificationCallback(NotificationCallback callback) = 0;
  // Sends the service's queued events now.
  virtual void ProcessPushNotif() = 0;
};

struct BootHooks {
  std::function<std::unique_ptr<BootHook>()> createInbox;
  std::function<std::unique_ptr<BootHook>()> createLeaderboard;
  std::function<PushSource*()> pushSource;
};

}  // namespace fm
