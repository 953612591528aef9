/*
 * Turns each report into a line of text for the event log, marked with the service it was meant
 * for. Engagement events, purchases and user updates wait in a queue until Flush writes them in
 * the order they came. The start and push lines, and all that the other three services note, go to
 * the log at once.
 */
#include "sandbox/LoggedServices.h"

#include <utility>

#include "engine/text/Format.h"
#include "sandbox/NextFrame.h"

namespace fm {

namespace {

// These names become the second field of a log line, after the time, and tell the services'
// entries apart.
constexpr std::string_view kEngagement = "engagement";
constexpr std::string_view kAttribution = "attribution";
constexpr std::string_view kCrash = "crash";
constexpr std::string_view kSupport = "support";

// Puts the values after the heading as one JSON object, which leaves quoting to Json. An empty map
// still adds an object.
std::string Describe(std::string_view what, const TextMap& values) {
  Json object = Json::Object();
  for (const auto& [key, value] : values) object.Add(key, value);
  return Format("{0} {1}", what, object.ToText());
}

}  // namespace

LoggedEngagement::LoggedEngagement(std::shared_ptr<EventLog> log, std::string userId)
    : log_(std::move(log)), userId_(std::move(userId)) {}

void LoggedEngagement::Start(const EngagementSettings& settings, EngagementListener& listener) {
  log_->Write(kEngagement, "start version " + settings.appVersion);
  // The listener is held by reference until the next frame and must live that long. It is told of
  // an update even though resources_ is never filled.
  RunNextFrame([&listener] { listener.OnResourcesUpdated(); });
}

void LoggedEngagement::QueueEvent(const std::string& name, const TextMap& payload) {
  queue_.push_back(Describe("event " + name, payload));
}

void LoggedEngagement::QueueVirtualPurchase(const std::string& itemId, const std::string& currency, int cost,
                                            int quantity) {
  // Two of "hat" at a cost of 10 "gems" read "virtual purchase 2 x hat for 10 gems"; the cost is
  // written as given, not multiplied.
  queue_.push_back(Format("virtual purchase {0} x {1} for {2} {3}", quantity, itemId, cost, currency));
}

void LoggedEngagement::QueueStorePurchase(const PurchaseReport& report) {
  std::string text =
      Format("store purchase {0} x {1} for {2} {3}", report.quantity, report.productId, report.price, report.currency);
  // Rewards of 100 "gems" and 2 "keys" add ", 100 gems, 2 keys" to the line, and a purchase
  // without rewards ends at its currency.
  for (const PurchaseReport::Reward& reward : report.rewards) text += Format(", {0} {1}", reward.amount, reward.name);
  queue_.push_back(std::move(text));
}

void LoggedEngagement::QueueUserUpdate(const TextMap& attributes) {
  queue_.push_back(Describe("user", attributes));
}

void LoggedEngagement::Flush() {
  // Taking the queue out leaves it empty, so a second Flush repeats nothing. Queued entries reach
  // the log only through this call.
  for (const std::string& entry : std::exchange(queue_, {})) log_->Write(kEngagement, entry);
}

void LoggedEngagement::SendPushEngaged(const std::string& pushId) {
  log_->Write(kEngagement, "push engaged " + pushId);
}

LoggedAttribution::LoggedAttribution(std::shared_ptr<EventLog> log, std::string installId)
    : log_(std::move(log)), installId_(std::move(installId)) {}

void LoggedAttribution::Start(const AttributionSettings& settings) {
  log_->Write(kAttribution, settings.deviceTrackingDisabled ? "start without device tracking" : "start");
}

void LoggedAttribution::SetCustomerId(const std::string& userId) {
  log_->Write(kAttribution, "customer " + userId);
}

void LoggedAttribution::SendEvent(const std::string& name, const TextMap& payload) {
  log_->Write(kAttribution, Describe("event " + name, payload));
}

void LoggedCrashReporter::SetUserId(const std::string& userId) {
  log_->Write(kCrash, "user " + userId);
}

void LoggedCrashReporter::RecordError(std::string_view name, std::string_view message, std::string_view stackTrace) {
  // A stack trace of many lines still makes one entry, because the log turns newlines into spaces
  // and cuts text beyond kMaxEntryLength.
  log_->Write(kCrash, Format("{0}: {1} {2}", name, message, stackTrace));
}

void LoggedCrashReporter::TestException() {
  log_->Write(kCrash, "test exception");
}

void LoggedCrashReporter::TestCrash() {
  log_->Write(kCrash, "test crash");
}

void LoggedSupport::Login(const std::string& userId, const std::string&, const std::string&) {
  // Only the user id is noted; the other two strings are left unnamed and do not reach the log.
  log_->Write(kSupport, "login " + userId);
}

void LoggedSupport::UpdateMetadata(const Json& config) {
  log_->Write(kSupport, "metadata " + config.ToText());
}

void LoggedSupport::ShowFaqs(const Json& config) {
  log_->Write(kSupport, "faqs " + config.ToText());
}

void LoggedSupport::ShowConversation(const Json& config) {
  log_->Write(kSupport, "conversation " + config.ToText());
}

}  // namespace fm
