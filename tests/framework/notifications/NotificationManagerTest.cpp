/*
 * Covers local notifications, seen as Java calls on a fake activity, and pushes, delivered by a
 * fake source. Push hands payloads to the callback that the manager registered, runs one Update
 * and returns what Receive was offered; accepting decides whether the game takes them. Scheduled
 * ids and claimed gifts are kept in the preferences, so several tests restart the game and call
 * Initialize again.
 */
#include "framework/notifications/NotificationManager.h"

#include <gtest/gtest.h>

#include "framework/BootHooks.h"
#include "framework/KEP.h"
#include "framework/native/NativeWrapper.h"
#include "framework/support/TestFramework.h"

namespace fm {
namespace {

using Calls = std::vector<FakeActivity::JavaCall>;
using Texts = std::vector<std::string>;

class FakePushSource final : public PushSource {
 public:
  void SetNotificationCallback(NotificationCallback callback) override { deliver = std::move(callback); }
  void ProcessPushNotif() override { ++eventsSent; }

  NotificationCallback deliver;
  int eventsSent = 0;
};

class Notifications : public testing::Test {
 protected:
  Notifications() { Initialize(); }

  void Initialize() {
    // The hook has to be in place before the manager is initialized, so that it connects to this
    // source. Both steps are repeated after each restart.
    RunLocal<BootHooks>().pushSource = [this] { return &source; };
    native.Init(game.entry);
    KEP::Notif()->Initialize(native, std::bind_front(&Notifications::Receive, this), 0x123456);
    // Drops the calls made during setup, so each test compares only its own.
    activity->calls.clear();
  }
  bool Receive(const PushNotifData& push) {
    offered.push_back(Format("{0}|{1}|{2}|{3}|{4}|{5}|{6}", push.type, push.giftID, push.gift, push.url, push.title,
                             push.subtitle, push.message));
    // Claims the gift from inside the callback, before Update goes on to the next waiting push.
    if (accepting && !push.giftID.empty()) KEP::Notif()->ClaimGiftID(push.giftID);
    return accepting;
  }
  // What the game is offered in the update after these payloads.
  Texts Push(std::initializer_list<std::string_view> payloads) {
    for (const std::string_view payload : payloads) source.deliver(*Json::Parse(payload));
    offered.clear();
    KEP::Notif()->Update();
    return offered;
  }

  std::shared_ptr<FakeActivity> activity = std::make_shared<FakeActivity>();
  TestFramework game{[this](Platform& platform) { platform.interop = activity; }};
  NativeWrapper native;
  FakePushSource source;
  bool accepting = true;
  Texts offered;
};

TEST_F(Notifications, ABatchGoesOutOnceAndItsIdsAreCancelledEvenAfterARestart) {
  KEP::Notif()->AddLocalNotification(4, "A", "a", 10);
  KEP::Notif()->AddLocalNotification(2, "B", "b", 20.5);
  KEP::Notif()->ScheduleLocalNotifications();
  // Finds the batch already sent and makes no second call.
  KEP::Notif()->ScheduleLocalNotifications();
  EXPECT_EQ(activity->calls,
            (Calls{{"_scheduleLocalNotification",
                    {2, Texts{"A", "B"}, Texts{"a", "b"}, std::vector{10.0, 20.5}, std::vector{4, 2}, 0x123456}}}));

  game.Restart();
  Initialize();
  // Id 4 is already in the stored record and is not added twice. Id 3 is recorded by the add
  // alone, so it is cancelled without ever being scheduled. Cancelling leaves the record as it is.
  KEP::Notif()->AddLocalNotification(4, "A", "a", 10);
  KEP::Notif()->AddLocalNotification(3, "C", "c", 10);
  KEP::Notif()->CancelAllLocalNotifications();
  const char* cancel = "_cancelLocalNotificationWithId";
  EXPECT_EQ(activity->calls, (Calls{{cancel, {4}}, {cancel, {2}}, {cancel, {3}}}));
  EXPECT_EQ(game.prefs->flushed["LocalNotifKey"], R"({"scheduledID":[4,2,3]})");
}

TEST_F(Notifications, ARecordThatRepeatsIdsKeepsOneOfEachAndCancelsThemAll) {
  // Written straight to the flushed store, so it takes a restart to be read. The first occurrence
  // of each id keeps its place: 3,1,3,1,2,3 becomes 3,1,2.
  game.prefs->flushed["LocalNotifKey"] = R"({"scheduledID":[3,1,3,1,2,3]})";
  game.Restart();
  Initialize();
  EXPECT_EQ(game.prefs->flushed["LocalNotifKey"], R"({"scheduledID":[3,1,2]})");
  KEP::Notif()->CancelAllLocalNotifications();
  const char* cancel = "_cancelLocalNotificationWithId";
  EXPECT_EQ(activity->calls, (Calls{{cancel, {3}}, {cancel, {1}}, {cancel, {2}}}));
}

TEST_F(Notifications, ParsesPayloads) {
  // Fields appear in the order used by Receive. A gift id and a non-empty url decide the type, and
  // null or empty counts as absent. "_sw" may be an object or a string holding one; top-level
  // fields win over it in either order, its body is not used, and an array is ignored.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"text": "Hello"})", "None||||||Hello"},
      {R"({"giftID": "g1", "url": "", "gift": 5})", "Gift|g1|5||||"},
      {R"({"giftID": "g2", "url": "u"})", "GiftURL|g2||u|||"},
      {R"({"giftID": null, "url": "u"})", "URL|||u|||"},
      {R"({"_sw": "{\"title\":\"T\",\"body\":\"B\",\"subtitle\":\"S\"}"})", "None||||T|S|"},
      {R"({"title": "top", "_sw": {"title": "T", "subtitle": "S"}})", "None||||top|S|"},
      {R"({"_sw": {"title": "T", "subtitle": "S"}, "subtitle": "top"})", "None||||T|top|"},
      {R"({"_sw": "[1]", "text": "Hi"})", "None||||||Hi"},
  };
  for (const auto& [payload, parsed] : cases) EXPECT_EQ(Push({payload}), Texts{parsed}) << payload;
}

TEST_F(Notifications, APushWaitsUntilTakenAndIsNotQueuedTwice) {
  const char* hello = R"({"text": "Hello"})";
  accepting = false;
  // The repeated payload is queued once, so two pushes are offered. Refused, both stay and come
  // back in the next update.
  EXPECT_EQ(Push({hello, hello, R"({"text": "Other"})"}).size(), 2u);
  accepting = true;
  EXPECT_EQ(Push({}), (Texts{"None||||||Hello", "None||||||Other"}));
  EXPECT_EQ(Push({}), Texts{});
  // One event for each push taken; the refused offers sent none.
  EXPECT_EQ(source.eventsSent, 2);
  // Once taken, the same payload may be queued again.
  EXPECT_EQ(Push({hello}).size(), 1u);
}

TEST_F(Notifications, AGiftIsGivenOnce) {
  const char* gift = R"({"giftID": "g1", "gift": "5"})";
  // The texts differ, so this is no repeat of a waiting push; it is the claim on g1 that holds the
  // second one back.
  EXPECT_EQ(Push({gift, R"({"giftID": "g1", "gift": "5", "text": "Reminder"})"}).size(), 1u);

  game.Restart();
  Initialize();
  EXPECT_EQ(Push({gift}), Texts{});

  // Forgets the claims that had survived the restart, so the same gift is offered again.
  KEP::Notif()->ClearProcessedPushData();
  EXPECT_FALSE(game.prefs->flushed.contains("PushNotifKey"));
  EXPECT_EQ(Push({gift}).size(), 1u);
}

}  // namespace
}  // namespace fm
