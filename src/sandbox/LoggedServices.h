// Stand-ins for the four services that take reports. Each writes to the local event log, and sends nothing anywhere.
#pragma once

#include "sandbox/EventLog.h"
#include "services/analytics/AttributionService.h"
#include "services/analytics/CrashReporter.h"
#include "services/analytics/EngagementService.h"
#include "services/analytics/SupportService.h"

namespace fm {

// It has no pushes, no in-app messages and no resources to give.
class LoggedEngagement final : public EngagementService {
 public:
  LoggedEngagement(std::shared_ptr<EventLog> log, std::string userId);

  void Start(const EngagementSettings& settings, EngagementListener& listener) override;
  std::string UserId() const override { return userId_; }
  const RemoteResources* Resources() const override { return &resources_; }
  void QueueEvent(const std::string& name, const TextMap& payload) override;
  void QueueVirtualPurchase(const std::string& itemId, const std::string& currency, int cost, int quantity) override;
  void QueueStorePurchase(const PurchaseReport& report) override;
  void QueueUserUpdate(const TextMap& attributes) override;
  void Flush() override;
  void SendPushEngaged(const std::string& pushId) override;

 private:
  std::shared_ptr<EventLog> log_;
  std::string userId_;
  RemoteResources resources_;
  std::vector<std::string> queue_;
};

class LoggedAttribution final : public AttributionService {
 public:
  LoggedAttribution(std::shared_ptr<EventLog> log, std::string installId);

  void Start(const AttributionSettings& settings) override;
  void MeasureUninstalls(const std::string&) override {}
  void RequestConversionData() override {}
  void SetCustomerId(const std::string& userId) override;
  void SendEvent(const std::string& name, const TextMap& payload) override;
  std::string InstallId() const override { return installId_; }

 private:
  std::shared_ptr<EventLog> log_;
  std::string installId_;
};

// It catches no real crash, and only notes that a test crash was asked for.
class LoggedCrashReporter final : public CrashReporter {
 public:
  explicit LoggedCrashReporter(std::shared_ptr<EventLog> log) : log_(std::move(log)) {}

  void Start() override {}
  void SetUserId(const std::string& userId) override;
  void RecordError(std::string_view name, std::string_view message, std::string_view stackTrace) override;
  void TestException() override;
  void TestCrash() override;

 private:
  std::shared_ptr<EventLog> log_;
};

// It has no screens, and notes what each would have been given.
class LoggedSupport final : public SupportService {
 public:
  explicit LoggedSupport(std::shared_ptr<EventLog> log) : log_(std::move(log)) {}

  void Start() override {}
  void Login(const std::string& userId, const std::string&, const std::string&) override;
  void UpdateMetadata(const Json& config) override;
  void ShowFaqs(const Json& config) override;
  void ShowConversation(const Json& config) override;

 private:
  std::shared_ptr<EventLog> log_;
};

}  // namespace fm
