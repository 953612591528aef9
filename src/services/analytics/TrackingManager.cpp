/*
 * Starts attribution, crash reporting and customer support as far as the player's consent allows,
 * and passes events, errors and metadata on to them. Init has to run first: it picks the crash
 * reporter and installs the log hook, through which logged errors and exceptions reach
 * ErrorHandler. Exceptions are kept as issue fields under a lock. The support calls go through
 * SetConfigMap and then SupportConfig, which copies those fields into the map that the service
 * receives.
 */
#include "services/analytics/TrackingManager.h"

#include "engine/Engine.h"
#include "engine/platform/Device.h"
#include "framework/KEP.h"
#include "framework/config/AppConfig.h"
#include "framework/consent/GDPRManager.h"
#include "services/OutsideServices.h"
#include "services/analytics/AttributionService.h"
#include "services/analytics/CrashReporter.h"
#include "services/analytics/SupportService.h"

namespace fm {

namespace {

constexpr std::string_view kLoggedErrorName = "LoggedError";

AttributionService& Attribution() {
  return *RunLocal<OutsideServices>().attribution;
}

SupportService& Support() {
  return *RunLocal<OutsideServices>().support;
}

// Builds a pair of type and value, so that IssueField("b", "true") gives ["b", "true"]. The value
// stays a text even when the type stands for something else.
Json IssueField(const char* type, std::string_view value) {
  Json field = Json::Array();
  field.Push(type);
  field.Push(std::string(value));
  return field;
}

}  // namespace

TrackingManager* KEP::Tracking() {
  return &TrackingManager::Instance();
}

TrackingManager& TrackingManager::Instance() {
  return RunLocal<TrackingManager>();
}

void TrackingManager::Init() {
  const AppConfig& config = AppConfig::Instance();
  const bool consent = KEP::GDPR()->data.analyticsEnabled;

  helpshiftConfigMap.Set("enableContactUs", "after_viewing_faqs");
  // This has to come before the log hook below, because ErrorHandler reads crashReporter_ from
  // other threads without taking the lock. Without consent the pointer stays null, and its users
  // test for that.
  if (consent) {
    crashReporter_ = RunLocal<OutsideServices>().crashReporter;
    crashReporter_->Start();
  }
  // Other threads may come in from here on. The log has no stack traces.
  logHook_.emplace([this](LogLevel level, std::string_view text) { ErrorHandler(text, "", level); });

  // Attribution starts even without consent, then with device tracking disabled. Rich events check
  // the consent again for themselves.
  Attribution().Start({.developerKey = config.GetAppsflyerDevKey(),
                       .appId = config.GetAppsFlyerAppId(),
                       .deviceTrackingDisabled = !consent,
                       .debug = config.isAppsFlyerDebug});
  RegisterUninstall();
  Attribution().RequestConversionData();

  Support().Start();
  // Without support consent the player stays anonymous to the support service.
  if (KEP::GDPR()->data.supportEnabled) Support().Login(Engine::Get().Info().uniqueId, "", "");
  initialized = true;
}

void TrackingManager::TrackAppsflyerRichEvent(const std::string& eventName, const TextMap& payload) {
  // Both switches are read per event, so a change of consent counts from the next event on.
  if (!AppConfig::Instance().isTrackingEnabled || !KEP::GDPR()->data.analyticsEnabled) return;
  KEP::LogDictionary(KEPLogType::MgrTracking, payload, "Attribution event {0}", eventName);
  Attribution().SendEvent(eventName, payload);
}

std::string TrackingManager::GetAppsflyerID() const {
  return Attribution().InstallId();
}

void TrackingManager::SetCustomerID(const std::string& userId) {
  if (!KEP::GDPR()->data.analyticsEnabled) return;
  Attribution().SetCustomerId(userId);
  if (crashReporter_) crashReporter_->SetUserId(userId);
}

void TrackingManager::RegisterUninstall(std::string_view /*pushToken*/) {
  Attribution().MeasureUninstalls(AppConfig::Instance().GetGCMSenderID());
}

void TrackingManager::ErrorHandler(std::string_view message, std::string_view stackTrace, LogLevel type) {
  if (type == LogLevel::Error && crashReporter_) crashReporter_->RecordError(kLoggedErrorName, message, stackTrace);
  if (type == LogLevel::Exception) {
    // The mutex is not recursive. Nothing done while holding it may log an exception, since the
    // hook could then come back here on the same thread and wait for itself.
    const std::lock_guard lock(mutex_);
    helpshiftCustomIssueFields.Set("exception", IssueField("sl", message));
    helpshiftCustomIssueFields.Set("stack_trace", IssueField("ml", stackTrace));
  }
}

void TrackingManager::SetConfigMap(const TextMap& metadata, bool paidUser) {
  Json metadataObject = Json::Object();
  for (const auto& [key, value] : metadata) metadataObject.Add(key, value);
  helpshiftConfigMap.Set(SupportService::kMetadataKey, std::move(metadataObject));

  // The lock starts here because the config map above is not touched by ErrorHandler, while the
  // issue fields are.
  const std::lock_guard lock(mutex_);
  helpshiftCustomIssueFields.Set("paid_user", IssueField("b", paidUser ? "true" : "false"));
}

void TrackingManager::UpdateHelpshiftMetaData(const TextMap& metadata, bool paidUser) {
  SetConfigMap(metadata, paidUser);
  // Keep leaves a waiting exception in place for the next support screen.
  Support().UpdateMetadata(SupportConfig(IssueFields::Keep));
}

void TrackingManager::ShowFAQs(const TextMap& metadata, bool paidUser) {
  SetConfigMap(metadata, paidUser);
  Support().ShowFaqs(SupportConfig(IssueFields::Clear));
}

void TrackingManager::ShowConversations(const TextMap& metadata, bool paidUser) {
  SetConfigMap(metadata, paidUser);
  Support().ShowConversation(SupportConfig(IssueFields::Clear));
}

void TrackingManager::TestException() {
  if (crashReporter_) crashReporter_->TestException();
}

void TrackingManager::TestCrash() {
  if (crashReporter_) crashReporter_->TestCrash();
}

// The map takes a copy of the issue fields, so that the service may log without meeting the lock.
const Json& TrackingManager::SupportConfig(IssueFields afterwards) {
  const std::lock_guard lock(mutex_);
  helpshiftConfigMap.Set(SupportService::kIssueFieldsKey, helpshiftCustomIssueFields);
  // The fields are emptied after the copy, so the screen about to open still gets them. The flag
  // paid_user is lost here too, but SetConfigMap writes it again before the next use.
  if (afterwards == IssueFields::Clear) helpshiftCustomIssueFields = Json::Object();
  return helpshiftConfigMap;
}

}  // namespace fm
