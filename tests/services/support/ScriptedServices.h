// Outside services that record what they are told, and answer only what a test makes them answer.
#pragma once

#include "engine/text/Format.h"
#include "services/ads/AdService.h"
#include "services/analytics/AttributionService.h"
#include "services/analytics/CrashReporter.h"
#include "services/analytics/EngagementService.h"
#include "services/analytics/SupportService.h"
#include "services/social/SocialService.h"

namespace fm {

using Texts = std::vector<std::string>;

// Names and payloads differ in lifetime: Take empties only the names, so a payload can still be
// looked up after its name was taken. An event sent twice is listed twice, but only its second
// payload remains.
struct SentEvents {
  void Add(const std::string& name, const TextMap& payload) {
    names.push_back(name);
    payloads[name] = payload;
  }
  // The names since the last call.
  Texts Take() { return std::exchange(names, {}); }

  Texts names;
  // The latest under each name.
  OrderedMap<std::string, TextMap> payloads;
};

// Calls about plugins, banners, requests and shows go into one list in the order they arrive.
// Consent and mediation settings are plain state instead: each holds the last value given and
// leaves no entry in `calls`.
struct ScriptedAds final : AdService {
  void SetListener(Listener inListener) override { listener = std::move(inListener); }
  void SetConsent(bool granted) override { consent = granted; }
  void Start(const std::string&, const std::vector<TextMap>& settings) override { mediationSettings = settings; }
  void LoadPlugins(AdsType type, const std::string&) override { Note("plugins", type); }
  void CreateBanner(const std::string&, BannerPosition position) override { Note("banner", position); }
  // Shares the word "banner" with CreateBanner, so only the argument after it tells the two apart.
  void SetBannerVisible(const std::string&, bool visible) override { Note("banner", visible); }
  void Request(AdsType type, const std::string&) override { Note("request", type); }
  void Show(AdsType type, const std::string&) override { Note("show", type); }

  void Note(const char* call, const FormatArg& argument) { calls.push_back(Format("{0} {1}", call, argument)); }
  Texts Take() { return std::exchange(calls, {}); }
  // Plays the ad network's part by handing an event straight to the listener, before this call
  // returns. SetListener has to have run first. The unit is "unit" whatever was requested.
  void Send(AdsType type, AdEventKind kind, std::string text = {}, float amount = 0) const {
    listener({type, kind, "unit", std::move(text), amount});
  }

  Listener listener;
  bool consent = false;
  std::vector<TextMap> mediationSettings;
  Texts calls;
};

struct ScriptedAttribution final : AttributionService {
  void Start(const AttributionSettings& inSettings) override { settings = inSettings; }
  void MeasureUninstalls(const std::string&) override {}
  void RequestConversionData() override {}
  void SetCustomerId(const std::string& userId) override { customerIds.push_back(userId); }
  void SendEvent(const std::string& name, const TextMap& payload) override { events.Add(name, payload); }
  std::string InstallId() const override { return {}; }

  AttributionSettings settings;
  Texts customerIds;
  SentEvents events;
};

// Everything goes into one list that is not emptied here, so a test can check the order of calls,
// such as "start" before "user 7".
struct ScriptedCrashReporter final : CrashReporter {
  void Start() override { calls.push_back("start"); }
  void SetUserId(const std::string& userId) override { calls.push_back("user " + userId); }
  // Keeps only the message; the other two arguments leave no trace.
  void RecordError(std::string_view, std::string_view message, std::string_view) override {
    calls.push_back(Format("error {0}", message));
  }
  void TestException() override { calls.push_back("exception"); }
  void TestCrash() override { calls.push_back("crash"); }

  Texts calls;
};

// The metadata, FAQ and conversation calls all overwrite the same `config`, so it shows the latest
// of them but not which one it was.
struct ScriptedSupport final : SupportService {
  void Start() override {}
  void Login(const std::string& userId, const std::string&, const std::string&) override { login = userId; }
  void UpdateMetadata(const Json& inConfig) override { config = inConfig; }
  void ShowFaqs(const Json& inConfig) override { config = inConfig; }
  void ShowConversation(const Json& inConfig) override { config = inConfig; }

  std::string login;
  Json config;
};

// Reports that are no named events are listed among them as "(virtual ...)", "(purchase ...)" and "(user)".
struct ScriptedEngagement final : EngagementService {
  void Start(const EngagementSettings& inSettings, EngagementListener& inListener) override {
    settings = inSettings;
    // Only the address is kept, so the listener must outlive its use through this pointer.
    listener = &inListener;
  }
  std::string UserId() const override { return userId; }
  const RemoteResources* Resources() const override { return &resources; }
  // Nothing reaches `events` until Flush, so a test that looks there also checks that the code
  // flushed.
  void QueueEvent(const std::string& name, const TextMap& payload) override { queue.push_back({name, payload}); }
  void QueueVirtualPurchase(const std::string& itemId, const std::string& currency, int cost, int quantity) override {
    // The order differs from the parameters: three of "hat" at a cost of 50 in "gold" read
    // "(virtual 3 hat 50 gold)".
    QueueEvent(Format("(virtual {0} {1} {2} {3})", quantity, itemId, cost, currency), {});
  }
  void QueueStorePurchase(const PurchaseReport& report) override {
    // The bracket stays open for the rewards, which follow as amount and name, and is closed when
    // the text is queued. Rewards of 100 gold and 2 keys end it with " 100 gold 2 keys)".
    std::string text = Format("(purchase {0} {1} {2}", report.productId, report.price, report.currency);
    for (const auto& reward : report.rewards) text += Format(" {0} {1}", reward.amount, reward.name);
    QueueEvent(text + ")", {});
  }
  void QueueUserUpdate(const TextMap& attributes) override { QueueEvent("(user)", attributes); }
  void Flush() override {
    // The queue is emptied before the loop starts, and the loop runs over the old contents. A
    // second Flush with nothing queued in between adds nothing.
    for (const auto& [name, payload] : std::exchange(queue, {})) events.Add(name, payload);
  }
  void SendPushEngaged(const std::string&) override {}

  EngagementSettings settings;
  EngagementListener* listener = nullptr;
  std::string userId;
  RemoteResources resources;
  std::vector<std::pair<std::string, TextMap>> queue;
  SentEvents events;
};

// Login, invitations, shares and queries stay open until the test calls Answer. Being logged in is
// nothing but a non-empty `userId`, which Login does not set: a test fills it in itself, before
// answering if the callback is to see it.
struct ScriptedSocial final : SocialService {
  void Start(Action inOnStarted, std::function<void(bool)>) override { onStarted = std::move(inOnStarted); }
  bool IsStarted() const override { return started; }
  void ReportActivation() override {}
  void Login(const Texts&, Callback callback) override { open["login"] = std::move(callback); }
  void Logout() override { userId.clear(); }
  bool IsLoggedIn() const override { return !userId.empty(); }
  std::string UserId() const override { return userId; }
  void Invite(const std::string&, Callback callback) override { open["invite"] = std::move(callback); }
  void ShareLink(const std::string&, Callback callback) override { open["share"] = std::move(callback); }
  // Queries are filed under their own text, so asking the same one again before it is answered
  // replaces the first callback.
  void Query(const std::string& query, GraphMethod, Callback callback) override { open[query] = std::move(callback); }

  void FinishStart() {
    // Set before the callback runs, so that code in it already sees IsStarted return true. Start
    // must have stored the callback by then.
    started = true;
    onStarted();
  }
  // `call` is "login", "invite", "share" or a query.
  void Answer(const std::string& call, const SocialResult& result) {
    // Copied out and erased before it is called, so that a callback may open the same call again
    // without losing the new entry. The call must be open, or there is no callback to run.
    const Callback callback = open[call];
    open.Erase(call);
    callback(result);
  }

  Action onStarted;
  bool started = false;
  std::string userId;
  OrderedMap<std::string, Callback> open;
};

}  // namespace fm
