#include "control/DebugTools.h"
#include "control/commands/CommandBusiness.h"
#include "control/commands/CommandFrenzyMode.h"
#include "control/support/TestGame.h"
#include "engine/ui/Canvas.h"
#include "model/text/TranslationData.h"
#include "model/user/UserData.h"
#include "sandbox/SandboxActivity.h"

namespace fm {
namespace {

using MainTest = GameTest;

TEST_F(MainTest, BootsIntoARunningGameOnThePackagedTables) {
  struct Tools final : DebugTools {
    // Adding the flag instead of 1 counts only calls made when the game is already marked ready.
    // The 1 expected below thus checks the number and the moment together.
    void OnGameReady(Main& main) override { readyCalls += main.gameReady; }
    int readyCalls = 0;
  };
  game.server->config.reset();
  // The hook runs before Main wakes, so the factory is in place when the debug manager is created.
  game.beforeWaking = [](Main& main) { main.createDebugManager = [] { return std::make_unique<Tools>(); }; };
  game.Start();

  EXPECT_EQ(Shown().Take(), (Texts{"RefreshFameItemPanel", "RefreshCaretakerText", "ResetBusinessRows",
                                   "SetJukeboxCoverInactiveOrNoTimer"}));
  EXPECT_EQ(World().businessDatas.size(), 12u);
  EXPECT_EQ(game.main->gameConfig->source, "online");
  // A text that equals its own key would mean that no translation was found.
  EXPECT_NE(TranslationData::X().ClawMachinePopup_NoReward, "ClawMachinePopup_NoReward");
  EXPECT_EQ(Player().mailManager.mails.size(), 2u);
  EXPECT_EQ(dynamic_cast<Tools&>(*game.main->debugManager).readyCalls, 1);
  EXPECT_FALSE(game.Activity().notifications.empty());

  CommandBusiness::ClickBuyBusiness(Cc(), 1);
  CommandBusiness::ClickFeedBusiness(Cc(), 1);
  game.Wait(1.5f);
  EXPECT_GT(World().currentMoney, 0);
  EXPECT_EQ(game.audio->played, (Texts{"Music1.ogg", "UpgradeBusiness.wav", "GetCoin.wav"}));
  EXPECT_FALSE(game.main->loaderCanvas);
  EXPECT_FALSE(game.connection->covering);
  EXPECT_EQ(game.errors, Texts{});
}

TEST_F(MainTest, UsesTheCachedConfigurationOnlyWhenItCanBePlayed) {
  // The first run, with the server answering, leaves the configuration that the second falls back
  // on.
  Start();
  game.Quit();
  game.server->configFails = true;
  Start();
  EXPECT_EQ(game.main->gameConfig->source, "cached");
  EXPECT_EQ(World().businessDatas.size(), 4u);

  game.Quit();
  // A zero here makes the stored configuration unplayable, so it is passed over for the default,
  // whose value is 11. It is stored after Quit, so the closing game cannot write over it.
  Config().extraConfig.caretakerVideoMod = 0;
  game.prefs->SetString("gameConfig", ToJson(Config()));
  Start();
  EXPECT_EQ(game.main->gameConfig->source, "default");
  EXPECT_EQ(World().wc->extraConfig.caretakerVideoMod, 11);
}

TEST_F(MainTest, LeavesTheScreenAloneUntilItIsBuilt) {
  Start();
  RunFirstZone();
  CommandFrenzyMode::StartFrenzyMode(Cc(), false);
  game.Quit(100);

  // The recording screen fails the test for any call that comes too early.
  game.buildFrames = 50;
  // Boot does not wait for the game to be ready, so what follows reaches a half-built screen.
  game.Boot();
  game.Wait(0.3f);
  int loads = 0;
  Cc().OnAfterLoad.AddListener([&] { ++loads; });
  // This press comes too early and is dropped, not kept for later: no exit pop up is counted at
  // the end.
  game.Send("OnBackButtonPressed", "1");
  game.Away(60);
  ASSERT_FALSE(game.main->gameReady);
  EXPECT_EQ(loads, 0);

  game.Wait(1);
  // The start and the absence during it lead to one load event together, raised once the screen is
  // built.
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(Shown().Count("ShowOfflineEarningPopUp"), 1);
  EXPECT_EQ(Shown().Count("ShowConfetti True"), 1);
  EXPECT_EQ(Shown().Count("ShowOrHideExitGamePopUp"), 0);
}

TEST_F(MainTest, TheTallLayoutFollowsTheWindowBothWays) {
  game.graphics->size = {560, 1000};
  Start();
  const Node& canvas = *game.main->mainCanvas;
  const Node& content = canvas.Child(0);
  const int childrenWhenTall = canvas.ChildCount();

  // The limit is height against width: 1000/560 is about 1.7857 and tall, 10000/5601 about 1.7854
  // and not. 1334/750, about 1.779, falls short as well.
  const struct {
    PixelSize window;
    bool tall;
  } cases[] = {{{560, 1000}, true},  {{5601, 10000}, false}, {{1080, 2340}, true},
               {{1000, 2340}, true}, {{1280, 720}, false},   {{750, 1334}, false}};
  for (const auto& [window, tall] : cases) {
    SCOPED_TRACE(window.width);
    game.graphics->size = window;
    game.Frames(2);
    EXPECT_EQ(content.OffsetMin(), (Vec2{0, tall ? 30.f : 0}));
    EXPECT_EQ(content.OffsetMax(), (Vec2{0, tall ? -70.f : 0}));
    // The two dark bars exist only in the tall layout. They must fill the margins of 30 and 70
    // exactly, without a gap or an overlap.
    ASSERT_EQ(canvas.ChildCount(), childrenWhenTall - (tall ? 0 : 2));
    if (!tall) continue;
    EXPECT_NEAR(canvas.Find("DarkIphoneX")->WorldRect().min.y, content.WorldRect().max.y, 0.01);
    EXPECT_NEAR(canvas.Find("DarkIphonexBottom")->WorldRect().max.y, content.WorldRect().min.y, 0.01);
  }
}

TEST_F(MainTest, AnswersNativeMessages) {
  Start();
  game.Send("OnBackButtonPressed", "0");
  EXPECT_EQ(Shown().Take(), Texts{});
  game.Send("OnBackButtonPressed", "1");
  EXPECT_EQ(Shown().Take(), Texts{"ShowOrHideExitGamePopUp"});

  // Only "1" means connected; any other text, such as this one, counts as offline.
  game.Send("OnInternetAvailabilityChanged", "yes");
  EXPECT_FALSE(game.main->internetAvailable);
  EXPECT_TRUE(game.connection->noticeShown);
  game.Send("OnInternetAvailabilityChanged", "1");
  EXPECT_FALSE(game.connection->noticeShown);

  game.Send("OnReceivedSilentPush", "hello");
  // Type 2 reports an upload and type 6 shows its data. Type 7 and the broken JSON both end in an
  // alert without text, and the unknown message below adds none.
  for (const char* answer : {R"({"type":2})", R"({"type":6,"data":"mine"})", R"({"type":7,"data":"x"})", "{"}) {
    game.Send("OnGoogleCloudSaveFinished", answer);
  }
  game.Send("OnNoSuchThing", "1");
  EXPECT_EQ(game.TakeAlerts(), (Texts{"Silent Push Notif: hello", "Google Cloud Save: Upload success",
                                      "Google Cloud Save: mine", "Google Cloud Save: ", "Google Cloud Save: "}));
}

TEST_F(MainTest, FallsBackOnTheNativeNoInternetAlert) {
  game.beforeWaking = [](Main& main) { main.connectCanvas = nullptr; };
  Start();
  game.main->ShowNoInternetPopUp();
  EXPECT_EQ(game.TakeAlerts(), Texts{"No Internet: No Internet Connection"});
}

TEST_F(MainTest, ReportsTheYesNoAnswerOnceAndAlwaysQuits) {
  // The second round starts on the data of the first, where the answer is already remembered, so
  // nothing is reported again.
  for (const std::size_t reports : {1, 0}) {
    Start();
    game.attribution->events.Take();
    game.main->OnButtonYesNoPressed(true);
    EXPECT_EQ(game.attribution->events.Take().size(), reports);
    // The quit follows about a second after the answer: not yet at 0.9, but by 1.1.
    game.Wait(0.9f);
    EXPECT_FALSE(game->QuitRequested());
    game.Wait(0.2f);
    EXPECT_TRUE(game->QuitRequested());
    game.Quit();
  }
}

TEST_F(MainTest, NoticesAnUpdatedGame) {
  Start();
  // A first start has no earlier version to differ from, so it is not an update.
  EXPECT_FALSE(game.main->userData->updateUser);
  game.Quit();
  game.device->info.version = "1.1.0";
  Start();
  EXPECT_TRUE(game.main->userData->updateUser);
}

}  // namespace
}  // namespace fm
