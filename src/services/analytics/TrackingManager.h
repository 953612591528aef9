// Wraps the attribution service, the crash reporter and customer support, and feeds the last two from the log.
#pragma once

#include <memory>
#include <mutex>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/json/Json.h"

namespace fm {

class CrashReporter;

class TrackingManager {
 public:
  static TrackingManager& Instance();

  void Init();

  // Dropped while tracking is switched off, and without the player's analytics consent.
  void TrackAppsflyerRichEvent(const std::string& eventName, const TextMap& payload);
  std::string GetAppsflyerID() const;
  // Nothing without analytics consent.
  void SetCustomerID(const std::string& userId);
  // The service wants only the push sender's id, so the token goes no further.
  void RegisterUninstall(std::string_view pushToken = {});

  // An error goes to the crash reporter, and an exception waits for the next support screen. Any thread may call it.
  void ErrorHandler(std::string_view message, std::string_view stackTrace, LogLevel type);

  void SetConfigMap(const TextMap& metadata, bool paidUser);
  void UpdateHelpshiftMetaData(const TextMap& metadata, bool paidUser);
  // Each uses the issue fields up.
  void ShowFAQs(const TextMap& metadata, bool paidUser);
  void ShowConversations(const TextMap& metadata, bool paidUser);

  void TestException();
  void TestCrash();

  bool initialized = false;

 private:
  enum class IssueFields { Keep, Clear };

  const Json& SupportConfig(IssueFields afterwards);

  // None without the player's consent to analytics.
  std::shared_ptr<CrashReporter> crashReporter_;
  Json helpshiftConfigMap = Json::Object();
  // Guards the issue fields, which the log hook shares with the main thread.
  std::mutex mutex_;
  Json helpshiftCustomIssueFields = Json::Object();
  // Last, so that it stops listening before anything it uses goes.
  std::optional<LogHook> logHook_;
};

}  // namespace fm
