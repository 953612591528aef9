/*
 * Plays the device's side of the native calls: dialogs, sharing, cloud saves, notifications,
 * scores and permissions. Calls go in through the wrapper, and answers come back as text messages
 * once frames have run. Dismiss taps the dialog on screen and Answers collects the messages since
 * the last look, so the tests can follow the order of both. The activity is created before the
 * game and outlives its restarts.
 */
#include "sandbox/SandboxActivity.h"

#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "framework/native/NativeWrapper.h"
#include "framework/support/TestFramework.h"
#include "sandbox/SandboxDialog.h"

namespace fm {
namespace {

using Texts = std::vector<std::string>;

class StandInActivity : public testing::Test {
 protected:
  // Runs after all members are built, so the game's entry exists by then.
  StandInActivity() { native.Init(game.entry); }

  // Confirms the dialog, and answers what it showed.
  std::string Dismiss() {
    SandboxDialog* dialog = SandboxDialog::Current();
    // Gives a text that matches no expected dialog, so a missing one shows up as a readable
    // difference and not as a crash.
    if (!dialog) return "no dialog";
    // Read before the tap, because the tap may close the dialog or bring up the next one.
    const std::string shown = dialog->titleText->GetText() + ": " + dialog->bodyText->GetText();
    game.Tap(dialog->confirmButton->GetNode());
    return shown;
  }
  // Runs frames so that waiting answers arrive, then empties the list, so the next call sees new
  // messages only.
  Texts Answers() {
    game.Frames();
    return std::exchange(game.messages, {});
  }

  // Must stay above `game`, whose set-up function hands this object to the platform while the game
  // is being built.
  std::shared_ptr<SandboxActivity> activity = std::make_shared<SandboxActivity>();
  TestFramework game{[this](Platform& platform) { platform.interop = activity; }};
  NativeWrapper native;
};

TEST_F(StandInActivity, DialogsWaitTheirTurnAndAnswerWhenDismissed) {
  native.ShowAlert("Title", "Message");
  native.ShareLink("Join me", "https://example.test/join");
  native.SendSupportMail("Help", "It broke", "help@example.test");
  // All three requests are waiting, but none may answer before its own dialog has been dismissed.
  EXPECT_EQ(Answers(), Texts{});

  EXPECT_EQ(Dismiss(), "Title: Message");
  EXPECT_EQ(Answers(), Texts{"OnNativeAlertClicked 1"});
  EXPECT_TRUE(Dismiss().ends_with("Join me\n\nhttps://example.test/join"));
  EXPECT_EQ(Answers(), Texts{"OnShareSuccess 6"});
  EXPECT_TRUE(Dismiss().ends_with("help@example.test:\n\nHelp\n\nIt broke"));
  EXPECT_EQ(SandboxDialog::Current(), nullptr);
}

TEST_F(StandInActivity, ADialogCoversTheGameAndItsSecondButtonMayOpenAnother) {
  // Fills the canvas and takes the pointer, so a hit test finds it whenever no dialog lies over
  // it.
  Node& behind = game.canvas->CreateChild("Behind");
  behind.SetAnchors({0, 0}, {1, 1});
  behind.blocksPointer = true;
  SandboxDialog::Show({.title = "First",
                       .onConfirm = [] { FAIL(); },
                       .cancel = "No",
                       .onCancel = [] { SandboxDialog::Show({.title = "Second", .text = "Hi"}); }});
  EXPECT_NE(game->GetScene().HitTest({5, 5}), &behind);

  game.Tap(SandboxDialog::Current()->cancelButton->GetNode());
  // The second dialog names no cancel text, so the button just tapped must be hidden again.
  EXPECT_FALSE(SandboxDialog::Current()->cancelButton->GetNode().ActiveSelf());
  EXPECT_EQ(Dismiss(), "Second: Hi");
  EXPECT_EQ(game->GetScene().HitTest({5, 5}), &behind);
}

TEST_F(StandInActivity, TheCloudSaveNeedsASignInAndStaysInsideTheDataFolder) {
  // Builds the expected message. Doubled braces come out as single ones, so cloud(0) ends in
  // {"type":0,"data":""}.
  const auto cloud = [](int type, const char* data = "") {
    return Format(R"(OnGoogleCloudSaveFinished {{"type":{0},"data":"{1}"}})", type, data);
  };
  const std::string name = "../../escape";
  native.WriteGoogleCloudSave(name, "park");
  native.SignInToPlatformService(false);
  native.LoadGoogleCloudSave(name);
  native.WriteGoogleCloudSave(name, "park");
  EXPECT_EQ(game.messages, Texts{});
  // In call order: the write before the sign-in is refused with 0, the load finds nothing and
  // gives 5, and the second write succeeds with 2.
  EXPECT_EQ(Answers(), (Texts{cloud(0), "OnPlatformServiceSignedIn 1", cloud(5), cloud(2)}));
  // The name asks to go up two folders, yet the save must end up as one file in here.
  EXPECT_EQ(Files::List(game.dataFolder.Path() + "/sandbox/platform-saves").size(), 1u);

  game.Restart();
  // The wrapper outlives the restart, so it has to be tied to the new game's entry.
  native.Init(game.entry);
  native.SignInToPlatformService(true);
  native.LoadGoogleCloudSave(name);
  native.SignOutPlatformService();
  native.LoadGoogleCloudSave(name);
  // The save is still there after the restart and comes back with 6; once signed out, the same
  // load is refused with 3.
  EXPECT_EQ(Answers(), (Texts{"OnPlatformServiceSignedIn 1", cloud(6, "park"), cloud(3)}));
  EXPECT_FALSE(native.IsPlatformServiceSignedIn());
}

TEST_F(StandInActivity, RecordsNotificationsScoresAndAchievements) {
  // The lists run in parallel: id 2 goes with title "B", message "b" and delay 20.
  native.ScheduleLocalNotifications({{1, 2}, {"A", "B"}, {"a", "b"}, {10, 20}}, 7);
  native.CancelLocalNotificationWithId(1);
  ASSERT_EQ(activity->notifications.size(), 1u);
  // Looked up by id and not by position, so the entry for 2 is still found under 2 after 1 is
  // cancelled.
  EXPECT_EQ(activity->notifications[2].message, "b");
  EXPECT_EQ(activity->notifications[2].delay, 20);
  native.CancelAllLocalNotification();
  EXPECT_TRUE(activity->notifications.empty());

  native.PostToLeaderboard("fame", 1200);
  // A lower score must not replace the 1200 already posted.
  native.PostToLeaderboard("fame", 5);
  native.UnlockAchievement("first duck");
  native.ShowLeaderboard();
  native.ShowAchievement();
  EXPECT_EQ(Dismiss(), "Leaderboards: fame: 1,200");
  EXPECT_EQ(Dismiss(), "Achievements: first duck");
}

TEST_F(StandInActivity, FollowsTheDeviceAndTheApplication) {
  EXPECT_EQ(native.GetCountryCode() + " " + native.GetBundleAppVersion(), "GB 1.0.0.1");
  EXPECT_TRUE(native.IsInternetAvailable());
  game.device->reachability = Reachability::NotReachable;
  EXPECT_FALSE(native.IsInternetAvailable());

  game->SetPaused(true);
  game->SetPaused(false);
  // The flag stays up after the game has resumed, until it is cleared explicitly.
  EXPECT_TRUE(native.IsFromBackground());
  native.ClearFromBackgroundFlag();
  EXPECT_FALSE(native.IsFromBackground());

  native.RequestStoragePermission();
  EXPECT_EQ(Answers(), Texts{"OnPermissionRequested 1"});
  native.RestartApp();
  Dismiss();
  EXPECT_TRUE(game->QuitRequested());
}

}  // namespace
}  // namespace fm
