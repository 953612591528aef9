/*
 * Covers the notice that holds the game while the time server cannot be reached. A fake server
 * that can be switched on and off and a fake device with a settable network are shared between the
 * test and the game, so a test can change either in the middle of play. Retry taps the notice's
 * button, and the tests then look at whether the notice is gone and the game is ready. The last
 * group checks how the seconds spent waiting are accounted for.
 */
#include <fstream>

#include "control/Main.h"
#include "engine/Engine.h"
#include "engine/platform/Clock.h"
#include "engine/text/Format.h"
#include "presentation/frame/ConnectCanvas.h"
#include "presentation/support/PlayTest.h"
#include "support/FakePlatform.h"

namespace fm {
namespace {

// Refuses every connection until it is up, and then knows only the time.
class TimeServer final : public HttpClient {
 public:
  // The request is recorded by the inner fake and its exchange, the newest in the list, is settled
  // before the transfer is returned. Every request thus succeeds or fails at once. The time comes
  // from the engine's clock, so the server always agrees with the game.
  std::unique_ptr<HttpTransfer> Send(HttpRequest request) override {
    auto transfer = http_.Send(std::move(request));
    FakeHttp::Exchange& exchange = *http_.exchanges.back();
    const std::int64_t now = Engine::Get().GetClock().UtcSeconds();
    up ? exchange.Answer(200, Format("{{\"timestamp\": {0}}}", now)) : exchange.Fail("Connection refused");
    return transfer;
  }

  bool up = false;

 private:
  FakeHttp http_;
};

class NoInternetTest : public PlayTest {
 protected:
  NoInternetTest() {
    options.settingsFile = dataFolder.Path() + "/settings.json";
    // The temporary stream closes at the end of this statement, so the file is complete before any
    // game reads it.
    std::ofstream(options.settingsFile) << R"({"backendUrl": "http://127.0.0.1:9"})";
    options.customise = [this](Platform& platform) {
      // The same two objects go to each game that is started, so the server's state carries over a
      // restart.
      platform.http = server;
      platform.device = device;
    };
  }

  bool NoticeShown() { return game->Shown("noInternetPopUp"); }
  void Retry() { game->Tap("noInternetPopUp/retryButton"); }
  void SetNetwork(Reachability reachability) {
    // The waiting time lets the game notice the change of network.
    device->reachability = reachability;
    game->Wait(6);
  }

  std::shared_ptr<TimeServer> server = std::make_shared<TimeServer>();
  std::shared_ptr<FakeDevice> device = std::make_shared<FakeDevice>();
};

TEST_F(NoInternetTest, AnUnreachableBackendHoldsTheGameUntilARetrySucceeds) {
  // Start() also calls Ready(), but here the game must stay unready behind the notice. The driver
  // is therefore built directly, and the test waits for the notice instead.
  game = std::make_unique<Driver>(options, TestEngine::kStartTime);
  game->WaitUntil([&] { return game->GetGame().GetMain().gameReady && NoticeShown(); }, 30, "the notice");
  game->Wait(0.1);
  Shot("no_internet");
  EXPECT_THROW(game->Tap("Top HUD/settingsButton"), DriveError);
  Retry();
  EXPECT_TRUE(NoticeShown());
  EXPECT_FALSE(game->GetGame().IsReady());

  server->up = true;
  Retry();
  EXPECT_TRUE(game->GetGame().IsReady());
  game->Tap("Top HUD/settingsButton");
}

TEST_F(NoInternetTest, TheNoticeFollowsTheNetworkUnlessARetryIsWaiting) {
  server->up = true;
  Start();
  SetNetwork(Reachability::NotReachable);
  // A retry without a network leaves the notice up, but during play the return of the network is
  // enough to take it away.
  Retry();
  EXPECT_TRUE(NoticeShown());
  SetNetwork(Reachability::LocalNetwork);
  EXPECT_FALSE(NoticeShown());

  SetNetwork(Reachability::NotReachable);
  // Coming back after a minute offline is different: the game now needs the time, so the network's
  // return does not make it ready until a retry is tapped.
  game->Away(60);
  SetNetwork(Reachability::LocalNetwork);
  EXPECT_FALSE(game->GetGame().IsReady());
  Retry();
  EXPECT_TRUE(game->GetGame().IsReady());
}

TEST_F(NoInternetTest, ARetryThatFailsAtOnceIsNotLost) {
  server->up = true;
  Start();
  ConnectionScreen& connection = *cc().main.Connection();
  bool retriedAgain = false;
  // The first callback shows the notice again from within the retry, as a request that fails
  // immediately would. The second tap must reach the inner callback and then close the notice.
  connection.ShowNoInternetPopUp([&] { connection.ShowNoInternetPopUp([&] { retriedAgain = true; }); });
  game->Wait(0.1);
  Retry();
  Retry();
  EXPECT_TRUE(retriedAgain);
  EXPECT_FALSE(NoticeShown());
}

TEST_F(NoInternetTest, TheNoticeTakesThePlaceOfTheConnectingWords) {
  server->up = true;
  Start();
  ConnectionScreen& connection = *cc().main.Connection();
  const auto words = [&] { return game->Shown("Connect Canvas/versionLabel"); };
  connection.ShowConnecting();
  game->Wait(1);
  EXPECT_TRUE(words());
  // The notice is given no callback here, and retrying must still close it so that the connecting
  // words can return.
  connection.ShowNoInternetPopUp({});
  game->Wait(0.1);
  EXPECT_FALSE(words());
  Retry();
  connection.ShowConnecting();
  game->Wait(1);
  EXPECT_TRUE(words());
}

// The player is away for a minute, and the time is then awaited behind the notice for ten, until a retry gets through.
// Each of those seconds is counted once, as time away, however the game was left and started again.
enum class AwaitedReturn { OnResume, OnAColdStart, QuitDuringTheWait };

class AwaitedTimeTest : public NoInternetTest, public testing::WithParamInterface<AwaitedReturn> {};

TEST_P(AwaitedTimeTest, CountsTheWaitOnce) {
  // The time to be counted is 60 + 600 = 660 seconds, which leaves the multiplier about 3000 - 660
  // = 2340. It starts high enough not to run out, since a timer at zero would hide seconds counted
  // twice.
  constexpr double kAway = 60, kBehindTheNotice = 600, kFull = 3000;
  server->up = true;
  Start();
  OpenZones(1, 10);
  StaffZone(1);
  game->Wait(1);
  VideoJukebox& multiplier = cc().player.videoJukebox;
  multiplier.remainingTimer = kFull;
  multiplier.onState = true;
  // The multiplier was switched on by hand, so the buffs are worked out again before the rate of
  // earning is read.
  cc().RecalculateMilestoneAndVipBuffs();
  const double money = World().currentMoney;
  const double rate = World().TotalEarning();

  server->up = false;
  if (GetParam() == AwaitedReturn::OnAColdStart) {
    // The time of return is taken from the old game's clock before that game is quit. The new
    // driver starts at that time with the same options, and so on the same data folder.
    const double returnAt = game->GetClock().now + kAway;
    game->Quit();
    game = std::make_unique<Driver>(options, returnAt);
  } else {
    game->Away(kAway);
  }
  game->WaitUntil([&] { return game->GetGame().GetMain().gameReady && NoticeShown(); }, 30, "the notice");
  game->Wait(kBehindTheNotice);
  server->up = true;
  // In this case the game is quit with the notice still up, and the next start finds the server
  // answering, so no retry is needed.
  if (GetParam() == AwaitedReturn::QuitDuringTheWait) {
    Restart();
  } else {
    Retry();
    ASSERT_TRUE(game->GetGame().IsReady());
  }

  const double counted = kAway + kBehindTheNotice;
  EXPECT_NEAR(World().offlineTime, counted, 3);
  EXPECT_NEAR(cc().player.videoJukebox.remainingTimer, kFull - counted, 3);
  // Had the 600 seconds also run as play, the balance would have grown by far more than three
  // seconds of earnings.
  EXPECT_LT(World().currentMoney - money, 3 * rate) << "the wait was played as well";
}

INSTANTIATE_TEST_SUITE_P(NoInternetTest, AwaitedTimeTest,
                         testing::Values(AwaitedReturn::OnResume, AwaitedReturn::OnAColdStart,
                                         AwaitedReturn::QuitDuringTheWait));

}  // namespace
}  // namespace fm
