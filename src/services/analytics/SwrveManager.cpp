/*
 * Checks each report against the tracking switch and the player's consent, then queues it with the
 * engagement service and, in most cases, flushes the queue. In the other direction it is the
 * service's listener and hands messages, pushes and resource updates to callbacks given by the
 * game. Init must run before the service can report back, because that is where the callbacks are
 * stored and this object is registered. A callback that is not set is skipped.
 */
#include "services/analytics/SwrveManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/text/Strings.h"
#include "framework/KEP.h"
#include "framework/config/AppConfig.h"
#include "framework/consent/GDPRManager.h"
#include "services/AppVersion.h"
#include "services/OutsideServices.h"
#include "services/analytics/TrackingManager.h"
#include "services/store/IAPManager.h"

namespace fm {

namespace {

constexpr const char* kNotificationIcon = "notify_icon_small";

// Looked up on each call instead of being kept, so the run's outside services must exist before
// anything here is used.
EngagementService& Service() {
  return *RunLocal<OutsideServices>().engagement;
}

// The player's analytics consent covers every report, user properties included.
bool AnalyticsAllowed() {
  return KEP::GDPR()->data.analyticsEnabled;
}

// Read afresh for each report, so a change of consent takes effect from the next one. Reports
// already queued are not withdrawn here.
bool TrackingIsOn() {
  return AppConfig::Instance().isTrackingEnabled && AnalyticsAllowed();
}

PurchaseReport ReportOf(int quantity, const IAPTransaction& transaction) {
  return {quantity, transaction.productID, transaction.productPrice, transaction.currency};
}

void AddRewards(PurchaseReport& report, const SwrveManager::Names& names, const SwrveManager::Amounts& amounts,
                bool areCurrencies) {
  // Names and amounts are paired by position and the shorter list sets the length: three names
  // with two amounts give two rewards, and an empty list gives none.
  for (std::size_t i = 0; i < std::min(names.size(), amounts.size()); ++i) {
    report.rewards.push_back({names[i], amounts[i], areCurrencies});
  }
}

}  // namespace

std::string RenderPayload(const TextMap& payload) {
  std::vector<std::string> pairs;
  for (const auto& [key, value] : payload) pairs.push_back(Format(R"("{0}":"{1}")", key, value));
  return "{" + Strings::Join(pairs, ",") + "}";
}

SwrveManager* KEP::Swrve() {
  return &SwrveManager::Instance();
}

SwrveManager& SwrveManager::Instance() {
  return RunLocal<SwrveManager>();
}

void SwrveManager::Init(const std::string& permissionEvent, const std::string& channelId,
                        const std::string& channelName, Callbacks callbacks) {
  // The callbacks and the flag are set before Start, which receives this object as its listener,
  // so that a call made during Start finds them ready and its answer is not reset afterwards.
  callbacks_ = std::move(callbacks);
  onlineConfigRetrieved = false;

  const AppConfig& config = AppConfig::Instance();
  // The permission event named here is the one that ShowPushNotifPermission must queue later, so
  // both have to be given the same name.
  Service().Start({.appId = config.GetSwrveGameId(),
                   .apiKey = config.GetSwrveAPIKey(),
                   .storeType = config.GetSwrveStoreType(),
                   .appVersion = ShortAppVersion(),
                   .inAppMessages = true,
                   .pushNotifications = true,
                   .automaticDownload = true,
                   .pushPermissionEvents = {permissionEvent},
                   .pushSenderId = config.GetGCMSenderID(),
                   .pushTitle = config.GetGCMPushTitle(),
                   .smallIcon = kNotificationIcon,
                   .materialIcon = kNotificationIcon,
                   .accentColor = config.GetNotificationBackgroundColor(),
                   .defaultChannel = {channelId, channelName, ChannelImportance::High}},
                  *this);
  initialized = true;
}

void SwrveManager::TrackEvent(const std::string& name, const TextMap& payload) {
  if (!TrackingIsOn()) return;
  KEP::Log(KEPLogType::MgrTracking, "Send Event with payload {0}", name);
  WriteLog(LogLevel::Info, name + " " + RenderPayload(payload));
  Service().QueueEvent(name, payload);
  Service().Flush();
}

void SwrveManager::TrackEvent(const std::string& name) {
  if (!TrackingIsOn()) return;
  KEP::Log(KEPLogType::MgrTracking, "Send Event {0}", name);
  Service().QueueEvent(name, {});
  Service().Flush();
}

void SwrveManager::TrackEvent(const Names& names) {
  if (!TrackingIsOn()) return;
  // The whole batch is queued first and sent with a single flush. These events carry no payload.
  for (const std::string& name : names) Service().QueueEvent(name, {});
  Service().Flush();
}

void SwrveManager::TrackVirtualItem(const std::string& itemId, const std::string& currency, int cost, int quantity) {
  if (!TrackingIsOn()) return;
  Service().QueueVirtualPurchase(itemId, currency, cost, quantity);
  Service().Flush();
}

void SwrveManager::Iap(int quantity, const std::string& productId, double price, const std::string& currency) {
  if (!TrackingIsOn()) return;
  Service().QueueStorePurchase({quantity, productId, price, currency});
  Service().Flush();
}

void SwrveManager::TrackIAP(int quantity, const IAPTransaction& transaction, const std::string& rewardCurrency,
                            std::int64_t rewardAmount) {
  // The single reward is marked as a currency. An item reward has to go through one of the list
  // overloads.
  if (!TrackingIsOn()) return;
  PurchaseReport report = ReportOf(quantity, transaction);
  report.rewards.push_back({rewardCurrency, rewardAmount, true});
  Service().QueueStorePurchase(report);
}

void SwrveManager::TrackIAP(int quantity, const IAPTransaction& transaction, const Names& rewardNames,
                            const Amounts& rewardAmounts, bool rewardsAreCurrencies) {
  // The flag decides which pair of lists is filled. The other pair is empty and adds no rewards,
  // so the report has one kind only.
  if (rewardsAreCurrencies) {
    TrackIAP(quantity, transaction, rewardNames, rewardAmounts, {}, {});
  } else {
    TrackIAP(quantity, transaction, {}, {}, rewardNames, rewardAmounts);
  }
}

void SwrveManager::TrackIAP(int quantity, const IAPTransaction& transaction, const Names& currencyNames,
                            const Amounts& currencyAmounts, const Names& itemNames, const Amounts& itemAmounts) {
  if (!TrackingIsOn()) return;
  PurchaseReport report = ReportOf(quantity, transaction);
  // Currencies come before items in the report, and the last argument is what marks each reward as
  // one or the other.
  AddRewards(report, currencyNames, currencyAmounts, true);
  AddRewards(report, itemNames, itemAmounts, false);
  Service().QueueStorePurchase(report);
  Service().Flush();
}

void SwrveManager::SendEngageEvent(const std::string& pushId) {
  // Sent straight to the service, with no queueing or flush.
  if (TrackingIsOn()) Service().SendPushEngaged(pushId);
}

void SwrveManager::UserUpdate(const TextMap& attributes) {
  if (!AnalyticsAllowed()) return;
  Service().QueueUserUpdate(attributes);
  Service().Flush();
}

void SwrveManager::ShowPushNotifPermission(const std::string& eventName) {
  // Asks by queueing an event that Init registered as a permission trigger. It bypasses the
  // tracking check, so the prompt does not depend on analytics consent.
  Service().QueueEvent(eventName, {});
}

std::string SwrveManager::GetSwrveUserID() const {
  return Service().UserId();
}

void SwrveManager::SetNotificationCallback(NotificationCallback callback) {
  onReceivePushNotification = std::move(callback);
}

// Sends whatever is waiting in the queue, including reports that were queued without a flush.
void SwrveManager::ProcessPushNotif() {
  Service().Flush();
}

void SwrveManager::OnNotificationReceived(const Json& push) {
  KEP::Log(KEPLogType::GameNotif, "OnNotificationReceived");
  if (onReceivePushNotification) onReceivePushNotification(push);
}

// Goes to the same callback as a push that was merely received, so the receiver can't tell the two
// apart by the call itself.
void SwrveManager::OnOpenedFromPushNotification(const Json& push) {
  KEP::Log(KEPLogType::GameNotif, "Opened from push notification");
  if (onReceivePushNotification) onReceivePushNotification(push);
}

void SwrveManager::OnShow() {
  if (callbacks_.onInAppMessageShown) callbacks_.onInAppMessageShown();
}

void SwrveManager::OnDismiss() {
  if (callbacks_.onInAppMessageDismissed) callbacks_.onInAppMessageDismissed();
}

void SwrveManager::OnAction(const std::string& action) {
  if (callbacks_.onCustomActionPressed) callbacks_.onCustomActionPressed(action);
}

void SwrveManager::OnSwrveResourceupdated() {
  // May be null; it is passed on as it is, and the callbacks have to check it.
  const RemoteResources* resources = Service().Resources();
  if (callbacks_.onResourceUpdated) callbacks_.onResourceUpdated(resources);
  // The update callback above runs at every update, but the steps below stop once a configuration
  // has been accepted.
  if (onlineConfigRetrieved) return;

  // Stays false if no result callback is set or if it refuses the resources. For example, a
  // refusal while offline followed by an acceptance at the next update gives two questions, and
  // none after that.
  onlineConfigRetrieved = callbacks_.onResourceResult && callbacks_.onResourceResult(resources);
  // Runs after a refusal too, so the customer ID is passed on at each update up to and including
  // the accepted one.
  KEP::Tracking()->SetCustomerID(GetSwrveUserID());
}

}  // namespace fm
