/*
 * Checks the frenzy mode of a player: the window in which it may start, its running time, its one
 * extension, the random delay to the next window and the notifications about it. The fixture opens
 * a window from 1000 to 4600 and moves the player's clock by hand. The last test needs no world
 * fixture; it builds the framework, the native bridge and the notification manager itself and
 * reads what reaches the fake activity.
 */
#include <set>

#include "framework/KEP.h"
#include "framework/native/NativeWrapper.h"
#include "framework/notifications/NotificationManager.h"
#include "framework/support/TestFramework.h"
#include "model/support/WorldTest.h"
#include "model/text/TranslationData.h"

namespace fm {
namespace {

class FrenzyModeTest : public WorldTest {
 protected:
  FrenzyModeTest() {
    player.frenzyModeClaimStartTime = 1000;
    player.frenzyModeClaimDeadline = 4600;
  }

  // Moves the offset between local and server time by the missing difference, so the player reads
  // exactly this time while the engine's own clock stays where it is.
  void SetGameClock(std::int64_t time) { player.deltaLocalServer += time - player.GetLocalServerTime(); }

  FrenzyMode& frenzy = player.frenzyMode;
};

TEST_F(FrenzyModeTest, TheWindowIncludesItsGrace) {
  // The deadline is 4600 and the last open second 4690, so the grace is 90 seconds, with both ends
  // included.
  const std::pair<int, bool> cases[] = {{999, false}, {1000, true}, {4690, true}, {4691, false}};
  for (const auto& [time, open] : cases) {
    SetGameClock(time);
    EXPECT_EQ(player.CanStartFrenzyMode(), open) << time;
    EXPECT_EQ(player.CanClaimFrenzyMode(), open) << time;
  }
}

TEST_F(FrenzyModeTest, AFrenzyRunsFiveMinutesAndItsExtensionOne) {
  SetGameClock(2000);
  player.StartFrenzyMode();
  EXPECT_FALSE(player.CanStartFrenzyMode());

  SetGameClock(2300);
  // 2000 + 300 = 2300 is still part of the frenzy; it ends one second later.
  EXPECT_TRUE(frenzy.ResetFrenzyState());
  EXPECT_TRUE(player.FrenzyModeStarted());
  SetGameClock(2301);
  frenzy.ResetFrenzyState();
  EXPECT_FALSE(player.FrenzyModeStarted());

  player.ExtendFrenzyMode();
  // The extension counts from the moment it is asked for, 2301 + 60, and not from the old end at
  // 2300.
  EXPECT_EQ(frenzy.frenzyModeEndedAt(), 2361);
  EXPECT_FALSE(player.CanExtendFrenzyMode());
}

TEST_F(FrenzyModeTest, AnEmptyListOfDelaysFallsBackToTheBuiltInOne) {
  player.firstWorldConfig->extraConfig.frenzyNextDelay.clear();
  std::set<std::int64_t> delays;
  // With three equally likely delays, 40 draws miss one of them less than once in a million runs.
  for (int i = 0; i < 40; ++i) delays.insert(frenzy.RandomizeFrenzySchedule());
  EXPECT_EQ(delays, (std::set<std::int64_t>{3 * 3600, 4 * 3600, 6 * 3600}));
}

TEST(FrenzyNotificationTest, ItAnnouncesTheWindowAndDrawsANewOneOnlyAfterTheLast) {
  const auto activity = std::make_shared<FakeActivity>();
  TestFramework framework([&](Platform& platform) { platform.interop = activity; });
  NativeWrapper native;
  native.Init(framework.entry);
  KEP::Notif()->Initialize(native, {}, 0);
  TranslationData::X().STR_PN_FRENZYMODE = "{0} for {1} min";
  TranslationData::X().FrenzyMode_IncreaseSpeedAndProfitAllBusiness = "{0}";
  FakeWorldTables tables;
  tables.config.extraConfig.frenzyNextDelay = {2};
  PlayerData player(tables);

  // With no window yet, in the last second of one, and as it closes.
  for (const int wait : {0, 7200 + 3599, 1}) {
    framework.clock->now += wait;
    player.frenzyMode.ScheduleNotifications(6, "Park");
  }
  KEP::Notif()->ScheduleLocalNotifications();

  using Texts = std::vector<std::string>;
  const std::vector<JavaValue> expected = {
      3, Texts(3, "Park"), Texts(3, "x4 for 5 min"), std::vector{7200.0, -3599.0, 7200.0}, std::vector{7, 7, 7}, 0};
  EXPECT_EQ(activity->calls.back().args, expected);
}

}  // namespace
}  // namespace fm
