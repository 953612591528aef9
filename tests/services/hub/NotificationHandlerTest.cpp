/*
 * Drives the notification handler of a running game through local reminders, pushes and deep
 * links. The fixture starts gameplay before each test, and the tests then look at what reached the
 * sandbox activity, the preferences, the device or the scene's web view panel. Pushes and panels
 * are checked only after frames or game time have passed, because they do not have to take effect
 * within the call that asks for them.
 */
#include "services/hub/NotificationHandler.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "framework/KEP.h"
#include "framework/native/NativeWrapper.h"
#include "framework/notifications/NotificationManager.h"
#include "model/player/PlayerData.h"
#include "model/text/TranslationData.h"
#include "sandbox/SandboxActivity.h"
#include "sandbox/WebViewPanel.h"
#include "services/support/TestServices.h"

namespace fm {
namespace {

struct Notifications : testing::Test {
  void SetUp() override { game.StartGameplay(); }

  // Runs frames first, so that an opening or closing asked for just before has taken effect; null
  // when no panel is in the scene.
  WebViewPanel* Panel() {
    game.Frames();
    Node* node = game->GetScene().FindTopLevel("Sandbox Web View");
    return node ? node->GetComponent<WebViewPanel>() : nullptr;
  }

  TestServices game;
  // Bound through game, so it has to be declared after it.
  NotificationHandler& handler = *game.Hub().notificationHandler;
};

TEST_F(Notifications, SchedulesSixRemindersAndTheFrenzyNotice) {
  const int flushes = game.prefs->flushCount;
  handler.ScheduleLocalNotification();
  EXPECT_EQ(game.prefs->flushCount, flushes + 1);
  const auto& scheduled = game.Activity().notifications;
  ASSERT_EQ(scheduled.size(), 7u);
  int id = 0;
  for (const double delay : {10800, 43200, 86400, 259200, 604800, 2592000}) EXPECT_EQ(scheduled.at(++id).delay, delay);
  EXPECT_EQ(scheduled.at(6).title, "Fallowmere");
  EXPECT_EQ(scheduled.at(6).message, TranslationData::X().STR_PN_30DAYS);
  EXPECT_EQ(scheduled.at(7).message, game.host->Player()->frenzyMode.lastSchedule);

  handler.CancelAllLocalNotification();
  EXPECT_TRUE(scheduled.empty());

  // Ids are used again: after 200 rounds the stored list still holds seven and has not grown.
  for (int absence = 0; absence < 200; ++absence) {
    handler.ScheduleLocalNotification();
    handler.CancelAllLocalNotification();
  }
  EXPECT_EQ(game.prefs->flushed["LocalNotifKey"], R"({"scheduledID":[1,2,3,4,5,6,7]})");
}

TEST_F(Notifications, WithTheSwitchOffNoneIsLeftButFrenzyStillComes) {
  PlayerData& player = *game.host->Player();
  handler.ScheduleLocalNotification();
  player.notification = false;
  game.clock->now += 86400;

  // This call also takes back what was scheduled while the switch was on.
  handler.ScheduleLocalNotification();
  EXPECT_TRUE(game.Activity().notifications.empty());
  EXPECT_GT(player.frenzyModeClaimStartTime, player.GetLocalServerTime());
}

TEST_F(Notifications, APushWaitsUntilTheGameIsReadyAndIdle) {
  const auto claimed = [&] { return game.Wait(1.1f), game.prefs->HasKey("PushNotifKey"); };
  // Parsed once, the push has to outlast both refusals below; its unreadable gift does not keep it
  // from being claimed.
  KEP::Notif()->ParsePushData({{"giftID", "g1"}, {"gift", "not a number"}});
  game.host->gameReady = false;
  EXPECT_FALSE(claimed());
  game.host->gameReady = true;
  game.Hub().nativeWrapper->nativeAlertShowing = true;
  EXPECT_FALSE(claimed());
  game.Hub().nativeWrapper->nativeAlertShowing = false;
  EXPECT_TRUE(claimed());
}

TEST_F(Notifications, ADeepLinkOpensOnlyWhatIsSafe) {
  for (const char* link : {"vosk://openStoreNow", "vosk://purchase:1", "file:///etc/passwd", "javascript:alert(1)",
                           "vosk://openWebView:file:///etc/passwd", "vosk://openWebView:mailto:a@example.org",
                           "vosk://openWebView:", "https://example.org/news"}) {
    handler.ParseDeepLinkData(link, false);
    EXPECT_FALSE(Panel()) << link;
  }
  // Of the eight links, only the plain https one leads anywhere, and it goes to the device instead
  // of a panel.
  EXPECT_EQ(game.device->launched, std::vector<std::string>{"https://example.org/news"});

  game.host->internetAvailable = false;
  handler.ParseDeepLinkData("vosk://openWebView:https://example.org", false);
  EXPECT_FALSE(Panel());
  EXPECT_EQ(game.host->noInternetPopUps, 0);
}

TEST_F(Notifications, OneWebViewShowsUntilThePlayerOrThePageClosesIt) {
  handler.ParseDeepLinkData("vosk://openWebView:https://example.org/first", false);
  // The second link comes before the test has run a frame, and its address is the one shown, with
  // the colon in its query intact.
  handler.ParseDeepLinkData("vosk://openWebView:https://example.org/?a=b:c", false);
  ASSERT_TRUE(Panel());
  EXPECT_EQ(Panel()->addressText->GetText(), "https://example.org/?a=b:c");
  game.Tap(Panel()->closeButton->GetNode());
  EXPECT_FALSE(Panel());

  handler.ParseDeepLinkData("vosk://openWebView:https://example.org/survey", false);
  for (const char* path : {"done-survey-soon", "done-survey"}) {
    // The first path merely begins like the closing one, so the panel must still be there when the
    // second round starts.
    WebViewPanel* panel = Panel();
    ASSERT_TRUE(panel);
    panel->onMessageReceived(*panel, {path});
  }
  EXPECT_FALSE(Panel());
}

}  // namespace
}  // namespace fm
