// Wraps the engagement service: sets it up, holds reports back while tracking is off or not allowed, and passes on what
// it sends.
#pragma once

#include "engine/core/Base.h"
#include "framework/BootHooks.h"
#include "services/analytics/EngagementService.h"

namespace fm {

struct IAPTransaction;

// {"key":"value","other":"value"}, with nothing escaped.
std::string RenderPayload(const TextMap& payload);

using OnInAppMessageShown = Action;
using OnInAppMessageDismissed = Action;
using OnCustomActionPressed = std::function<void(const std::string& action)>;
// Answers whether these resources count as the online configuration.
using OnResourceResult = std::function<bool(const RemoteResources* resources)>;
using OnResourceUpdated = std::function<void(const RemoteResources* resources)>;
using OnReceivePushNotification = PushSource::NotificationCallback;

class SwrveManager final : public EngagementListener, public PushSource {
 public:
  using Names = std::vector<std::string>;
  using Amounts = std::vector<std::int64_t>;

  struct Callbacks {
    OnInAppMessageShown onInAppMessageShown;
    OnInAppMessageDismissed onInAppMessageDismissed;
    OnCustomActionPressed onCustomActionPressed;
    OnResourceResult onResourceResult;
    OnResourceUpdated onResourceUpdated;
  };

  static SwrveManager& Instance();

  void Init(const std::string& permissionEvent, const std::string& channelId, const std::string& channelName,
            Callbacks callbacks);

  // These do nothing while tracking is switched off, or the player has not allowed analytics.
  void TrackEvent(const std::string& name, const TextMap& payload);
  void TrackEvent(const std::string& name);
  void TrackEvent(const Names& names);
  void TrackVirtualItem(const std::string& itemId, const std::string& currency, int cost, int quantity);
  void Iap(int quantity, const std::string& productId, double price, const std::string& currency);
  // Unlike the others, this report stays in the queue until something else flushes it.
  void TrackIAP(int quantity, const IAPTransaction& transaction, const std::string& rewardCurrency,
                std::int64_t rewardAmount);
  void TrackIAP(int quantity, const IAPTransaction& transaction, const Names& rewardNames, const Amounts& rewardAmounts,
                bool rewardsAreCurrencies);
  void TrackIAP(int quantity, const IAPTransaction& transaction, const Names& currencyNames,
                const Amounts& currencyAmounts, const Names& itemNames, const Amounts& itemAmounts);
  void SendEngageEvent(const std::string& pushId);

  // Nothing without the player's analytics consent, even while tracking is switched off.
  void UserUpdate(const TextMap& attributes);
  void ShowPushNotifPermission(const std::string& eventName);
  std::string GetSwrveUserID() const;
  bool IsOnlineConfigRetrieved() const { return onlineConfigRetrieved; }

  void SetNotificationCallback(NotificationCallback callback) override;
  void ProcessPushNotif() override;

  void OnNotificationReceived(const Json& push) override;
  void OnOpenedFromPushNotification(const Json& push) override;
  void OnShow() override;
  void OnShowing() override {}
  void OnDismiss() override;
  void OnAction(const std::string& action) override;
  void OnResourcesUpdated() override { OnSwrveResourceupdated(); }

  bool initialized = false;

 private:
  void OnSwrveResourceupdated();

  Callbacks callbacks_;
  OnReceivePushNotification onReceivePushNotification;
  bool onlineConfigRetrieved = false;
};

}  // namespace fm
