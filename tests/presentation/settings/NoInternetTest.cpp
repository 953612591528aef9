#include <fstream>

#include "control/Main.h"
#include "engine/text/Format.h"
#include "presentation/frame/ConnectCanvas.h"
#include "presentation/support/PlayTest.h"
#include "support/FakePlatform.h"

namespace fm {
namespace {

// Refuses every connection until it is up, and then knows only the time.
class TimeServer final : public HttpClient {
 public:
  std::unique_ptr<HttpTransfer> Send(HttpRequest request) override {
    auto transfer = http_.Send(std::move(request));
    FakeHttp::Exchange& exchange = *http_.exchanges.back();
    up ? exchange.Answer(200, Format("{{\"timestamp\": {0}}}", kNow)) : exchange.Fail("Connection refused");
    return transfer;
  }

  bool up = false;

 private:
  static constexpr auto kNow = static_cast<std::int64_t>(TestEngine::kStartTime);
  FakeHttp http_;
};

class NoInternetTest : public PlayTest {
 protected:
  NoInternetTest() {
    options.settingsFile = dataFolder.Path() + "/settings.json";
    std::ofstream(options.settingsFile) << R"({"backendUrl": "http://127.0.0.1:9"})";
    options.customise = [this](Platform& platform) {
      platform.http = server;
      platform.device = device;
    };
  }

  bool NoticeShown() { return game->Shown("noInternetPopUp"); }
  void Retry() { game->Tap("noInternetPopUp/retryButton"); }
  void SetNetwork(Reachability reachability) {
    device->reachability = reachability;
    game->Wait(6);
  }

  std::shared_ptr<TimeServer> server = std::make_shared<TimeServer>();
  std::shared_ptr<FakeDevice> device = std::make_shared<FakeDevice>();
};

TEST_F(NoInternetTest, AnUnreachableBackendHoldsTheGameUntilARetrySucceeds) {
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
  Retry();
  EXPECT_TRUE(NoticeShown());
  SetNetwork(Reachability::LocalNetwork);
  EXPECT_FALSE(NoticeShown());

  SetNetwork(Reachability::NotReachable);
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
  connection.ShowNoInternetPopUp([&] { connection.ShowNoInternetPopUp([&] { retriedAgain = true; }); });
  game->Wait(0.1);
  Retry();
  Retry();
  EXPECT_TRUE(retriedAgain);
  EXPECT_FALSE(NoticeShown());
}

}  // namespace
}  // namespace fm
