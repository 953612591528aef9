// The outside service that takes analytics events and sends pushes, in-app messages and remote resources. It calls its
// listener on the main thread, never inside one of these calls.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/OrderedMap.h"
#include "engine/json/Json.h"

namespace fm {

NAMED_ENUM(ChannelImportance, Low, Normal, High);

struct NotificationChannel {
  std::string id;
  std::string name;
  ChannelImportance importance = ChannelImportance::Normal;
};

struct EngagementSettings {
  int appId = 0;
  std::string apiKey;
  std::string storeType;
  std::string appVersion;
  bool inAppMessages = false;
  bool pushNotifications = false;
  // Of campaigns and resources.
  bool automaticDownload = false;
  // The events on which the player is asked to allow pushes.
  std::vector<std::string> pushPermissionEvents;
  std::string pushSenderId;
  std::string pushTitle;
  std::string smallIcon;
  std::string materialIcon;
  // 0xRRGGBB.
  int accentColor = 0;
  NotificationChannel defaultChannel;
};

struct PurchaseReport {
  struct Reward {
    std::string name;
    std::int64_t amount = 0;
    // Otherwise it is an item.
    bool isCurrency = false;
  };

  int quantity = 0;
  std::string productId;
  double price = 0;
  std::string currency;
  std::vector<Reward> rewards;
};

// A resource is its attributes by name.
using RemoteResource = TextMap;
using RemoteResources = OrderedMap<std::string, RemoteResource>;

class EngagementListener {
 public:
  virtual ~EngagementListener() = default;

  virtual void OnNotificationReceived(const Json& push) = 0;
  virtual void OnOpenedFromPushNotification(const Json& push) = 0;
  // An in-app message appears, stays on screen, goes, or has one of its own buttons pressed.
  virtual void OnShow() = 0;
  virtual void OnShowing() = 0;
  virtual void OnDismiss() = 0;
  virtual void OnAction(const std::string& action) = 0;
  virtual void OnResourcesUpdated() = 0;
};

class EngagementService {
 public:
  virtual ~EngagementService() = default;

  virtual void Start(const EngagementSettings& settings, EngagementListener& listener) = 0;
  // Empty and none while the service has none.
  virtual std::string UserId() const = 0;
  virtual const RemoteResources* Resources() const = 0;

  // These wait in a queue for the next Flush.
  virtual void QueueEvent(const std::string& name, const TextMap& payload) = 0;
  virtual void QueueVirtualPurchase(const std::string& itemId, const std::string& currency, int cost, int quantity) = 0;
  virtual void QueueStorePurchase(const PurchaseReport& report) = 0;
  virtual void QueueUserUpdate(const TextMap& attributes) = 0;
  virtual void Flush() = 0;

  virtual void SendPushEngaged(const std::string& pushId) = 0;
};

}  // namespace fm
