#include "control/assets/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "model/config/GameConfig.h"
#include "presentation/support/PlayTest.h"
#include "sandbox/SandboxBackend.h"

namespace fm {
namespace {

// The sandbox, but for a request for the online configuration, which goes to a path that it does not know.
class NoOnlineConfig final : public HttpClient {
 public:
  std::unique_ptr<HttpTransfer> Send(HttpRequest request) override {
    if (request.url.ends_with("?onlineconfig")) request.url += "/gone";
    return sandbox_.Send(std::move(request));
  }
  void Pump() override {}

 private:
  SandboxBackend sandbox_;
};

using BackendAnswersTest = PlayTest;

TEST_F(BackendAnswersTest, AnOvertakenTimeAnswerDoesNotSetTheClockBack) {
  Start();
  // No frame runs between them, so the answers wait in the queue, which hands over the newest first.
  for (int absence = 0; absence < 3; ++absence) game->Away(600);
  game->Wait(1);
  EXPECT_NEAR(cc().player.GetLocalServerTime(), game->GetClock().now, 2);
}

TEST_F(BackendAnswersTest, RowsThatThisBuildHasNoPicturesForStillPlay) {
  GameConfig config;
  Start();
  config.businessConfigs = cc().configManager.BusinessByWorld(1);
  config.businessConfigs.push_back(config.businessConfigs.back());
  ++config.businessConfigs.back().id;
  config.specialVipConfigs = cc().configManager.specialVipByWorld(1);
  config.specialVipConfigs.front().SpinePrefab = "Nobody";
  game->GetEngine().Prefs().SetString("gameConfig", ToJson(config));

  // With the backend failing, the cached configuration holds.
  options.customise = [](Platform& platform) { platform.http = std::make_shared<NoOnlineConfig>(); };
  Restart();
  ASSERT_EQ(World().businessDatas.size(), config.businessConfigs.size());
  OpenZones(static_cast<int>(config.businessConfigs.size()));
  game->Tap("Bottom HUD/buttons[3]");
}

}  // namespace
}  // namespace fm
