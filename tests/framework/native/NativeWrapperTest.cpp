/*
 * Checks the bridge between NativeWrapper and the Android activity in both directions. A
 * FakeActivity installed as the platform's interop records each Java call with its arguments and
 * returns whatever answers a test has put in its results. Rating the app and watching reachability
 * go through the fake device instead, and the last test runs with no interop at all.
 */
#include "framework/native/NativeWrapper.h"

#include <gtest/gtest.h>

#include "framework/support/TestFramework.h"

namespace fm {
namespace {

using namespace std::string_literals;
using Calls = std::vector<FakeActivity::JavaCall>;

class NativeBridgeTest : public testing::Test {
 protected:
  NativeBridgeTest() { native.Init(game.entry); }

  // Must come before game, whose constructor runs the lambda that copies this pointer into the
  // platform.
  std::shared_ptr<FakeActivity> activity = std::make_shared<FakeActivity>();
  TestFramework game{[this](Platform& platform) { platform.interop = activity; }};
  NativeWrapper native;
};

TEST_F(NativeBridgeTest, EachOperationMakesItsJavaCall) {
  // This call comes from native.Init in the fixture's constructor.
  EXPECT_EQ(activity->calls, (Calls{{"_init", {false}}}));
  // The time sent with _writeCloudSave below is local, so it includes this hour.
  game.clock->utcOffset = 3600;
  native.InitGameURLScheme(GameURLSchemeType::Hollin, "ios", "android");

  // The s suffix makes each text a std::string. The leaderboard score travels as a 64-bit integer,
  // while the share types 3 and 6 are plain ints.
  const std::pair<Action, FakeActivity::JavaCall> cases[] = {
      {[&] { native.IsGameInstalled(GameURLSchemeType::Hollin); }, {"_isGameInstalled", {"android"s}}},
      {[&] { native.ShowNoInternetPopUp(); }, {"_showAlert", {"No Internet"s, "No Internet Connection"s}}},
      {[&] { native.ShareTo(ShareType::Mail, "t", "m", "i"); }, {"_shareTo", {3, "t"s, "m"s, "i"s}}},
      {[&] { native.ShareLink("t", "u"); }, {"_shareLink", {6, "t"s, "u"s}}},
      {[&] { native.SendSupportMail("t", "m", "r"); }, {"_sendSupportMail", {"t"s, "m"s, "r"s}}},
      {[&] { native.CancelAllLocalNotification(); }, {"_cancelAllNotification"}},
      {[&] { native.IsInternetAvailable(); }, {"_isInternetAvailable"}},
      {[&] { native.GetCountryCode(); }, {"_getCountryCode"}},
      {[&] { native.GetOSVersion(); }, {"_getOSVersion"}},
      {[&] { native.IsFromBackground(); }, {"_isFromBackground"}},
      {[&] { native.ClearFromBackgroundFlag(); }, {"_clearFromBackgroundFlag"}},
      {[&] { native.CheckStoragePermission(); }, {"_checkStoragePermission"}},
      {[&] { native.RequestStoragePermission(); }, {"_requestStoragePermission"}},
      {[&] { native.RestartApp(); }, {"_restartApp"}},
      {[&] { native.IsPlatformServiceSignedIn(); }, {"_isPlatformServiceSignedIn"}},
      {[&] { native.SignInToPlatformService(true); }, {"_signInToPlatformService", {true}}},
      {[&] { native.SignOutPlatformService(); }, {"_signOutPlatformService"}},
      {[&] { native.WriteGoogleCloudSave("n", "d"); }, {"_writeCloudSave", {"n"s, "d"s, "1/15/2026 1:00:00 PM"s}}},
      {[&] { native.LoadGoogleCloudSave("n"); }, {"_loadCloudSave", {"n"s}}},
      {[&] { native.ShowLeaderboard(); }, {"_showLeaderboard"}},
      {[&] { native.PostToLeaderboard("b", 5); }, {"_postToLeaderboard", {"b"s, std::int64_t{5}}}},
      {[&] { native.ShowAchievement(); }, {"_showAchievement"}},
      {[&] { native.UnlockAchievement("a"); }, {"_unlockAchievement", {"a"s}}},
  };
  for (const auto& [operation, call] : cases) {
    // Cleared before each operation, so the comparison also fails when an operation makes an extra
    // call.
    activity->calls.clear();
    operation();
    EXPECT_EQ(activity->calls, Calls{call}) << call.method;
  }
  // Still true from ShowNoInternetPopUp in the table, since nothing has closed that alert.
  EXPECT_TRUE(native.IsShowingNativeAlert());
}

TEST_F(NativeBridgeTest, PassesOnTheActivitysAnswers) {
  // The version name and code are joined with a dot, so "1.2" and 34 give "1.2.34".
  activity->results = {{"_getBundleVersionName", "1.2"s}, {"_getBundleVersionCode", 34}, {"_isGameInstalled", true}};
  EXPECT_EQ(native.GetBundleAppVersion(), "1.2.34");

  native.InitGameURLScheme(GameURLSchemeType::Hollin, "ios", "android");
  EXPECT_TRUE(native.IsGameInstalled(GameURLSchemeType::Hollin));
  // No scheme was set for Tessevin, so the answer is false even though the activity would say
  // true.
  EXPECT_FALSE(native.IsGameInstalled(GameURLSchemeType::Tessevin));

  native.RateApp();
  EXPECT_EQ(game.device->launched, std::vector{"market://details?id=com.quorvane.fallowmere"s});
}

TEST_F(NativeBridgeTest, ReportsOnlyChangesOfReachability) {
  game.host->StartRoutine(native.CheckInternet());
  // Local and carrier networks both report "1". The first state is reported as well, which gives
  // three entries for three states.
  for (const auto next : {Reachability::LocalNetwork, Reachability::NotReachable, Reachability::CarrierNetwork}) {
    game.device->reachability = next;
    game.Wait(3);
  }
  EXPECT_EQ(game.entry.availability, (std::vector{"1"s, "0"s, "1"s}));
}

// Without an activity the alert cannot be shown, so the flag must not stay set, or the game would
// wait for an answer that never comes. The connection then counts as available and the version is
// empty.
TEST(NativeOther, AnswersWithoutInteropAndLeavesNoAlertOpen) {
  TestFramework game;
  NativeWrapper native;
  native.Init(game.entry);
  native.ShowAlert("title", "message");
  EXPECT_FALSE(native.IsShowingNativeAlert());
  EXPECT_TRUE(native.IsInternetAvailable());
  EXPECT_EQ(native.GetBundleAppVersion(), "");
}

}  // namespace
}  // namespace fm
