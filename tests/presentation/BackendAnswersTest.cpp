/*
 * Plays whole games against a sandbox backend whose answers are changed or held up, and checks
 * what the game makes of them. Two HTTP clients wrap a SandboxBackend and step in only where a URL
 * ends with "?onlineconfig", passing everything else on. Each is put in through options.customise
 * before the start or restart that is to use it. The test of the clock keeps the usual client and
 * lets answers pile up instead.
 */
#include "control/Main.h"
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

// A transfer that is complete from its first Poll: done, status 200 and the body are set on
// construction and do not change.
class Answered final : public HttpTransfer {
 public:
  explicit Answered(std::string body) : state_{.done = true, .status = 200, .body = std::move(body)} {}
  const HttpState& Poll() override { return state_; }

 private:
  HttpState state_;
};

// The sandbox, but for the online configuration, which has the answer given.
class OnlineConfigOf final : public HttpClient {
 public:
  explicit OnlineConfigOf(std::string answer) : answer_(std::move(answer)) {}
  std::unique_ptr<HttpTransfer> Send(HttpRequest request) override {
    // The answer is copied, not moved, so that a later request gets it whole again.
    if (request.url.ends_with("?onlineconfig")) return std::make_unique<Answered>(answer_);
    return sandbox_.Send(std::move(request));
  }
  void Pump() override {}

 private:
  std::string answer_;
  SandboxBackend sandbox_;
};

using BackendAnswersTest = PlayTest;

TEST_F(BackendAnswersTest, ListedRowsNeedOnlyWhatDiffersFromTheBuiltInRowsOfTheirIdentity) {
  options.customise = [](Platform& platform) {
    platform.http = std::make_shared<OnlineConfigOf>(R"({"config": {
        "iapConfigs": [{"iapType": "CrystalPack2", "defaultId": "vosk_crystal_pack_2a_normal",
                        "discountId": "vosk_crystal_pack_2a_normal_sale"}],
        "ufoConfigs": [{"worldId": 2}, {"worldId": 1, "ufoInterval": 30}]}})");
  };
  Start();
  EXPECT_EQ(cc().main.gameConfig->source, "online");
  // The 30 comes from the answer; the 5 below is not in it, so it must come from the built-in row
  // of world 1.
  EXPECT_EQ(cc().configManager.GameConfigByWorld(1)->ufoConfig.ufoInterval, 30);
  EXPECT_EQ(cc().configManager.GameConfigByWorld(1)->ufoConfig.ufoVideoBonus, 5);

  const std::int64_t crystals = cc().player.currentCrystal;
  game->Tap("Top HUD/crystalButton");
  EXPECT_EQ(game->Text("Buy Crystal Selector/crystalAmmount"), "Buy 1050 crystals");
  // The answer lists one pack, so a second must not show: built-in rows fill the gaps of listed
  // ones but are not added to them.
  EXPECT_FALSE(game->Shown("Buy Crystal Selector[1]"));
  game->Tap("Buy Crystal Selector/buyButton");
  game->Tap("Sandbox Dialog/confirmButton");
  game->Wait(3);
  EXPECT_EQ(cc().player.currentCrystal, crystals + 1050);
}

TEST_F(BackendAnswersTest, AnOvertakenTimeAnswerDoesNotSetTheClockBack) {
  Start();
  // No frame runs between them, so the answers wait in the queue, which hands over the newest first.
  for (int absence = 0; absence < 3; ++absence) game->Away(600);
  game->Wait(1);
  // The oldest answer comes last and is two absences, 1200, behind the newest; taking it would
  // miss the tolerance of 2 by far.
  EXPECT_NEAR(cc().player.GetLocalServerTime(), game->GetClock().now, 2);
}

TEST_F(BackendAnswersTest, RowsThatThisBuildHasNoPicturesForStillPlay) {
  GameConfig config;
  Start();
  config.businessConfigs = cc().configManager.BusinessByWorld(1);
  // A copy of the last zone under the next id gives the world one zone more than it had.
  config.businessConfigs.push_back(config.businessConfigs.back());
  ++config.businessConfigs.back().id;
  config.specialVipConfigs = cc().configManager.specialVipByWorld(1);
  config.specialVipConfigs.front().SpinePrefab = "Nobody";
  game->GetEngine().Prefs().SetString("gameConfig", ToJson(config));

  // With the backend failing, the cached configuration holds.
  options.customise = [](Platform& platform) { platform.http = std::make_shared<NoOnlineConfig>(); };
  Restart();
  // Asserted, since the steps below need the added zone to be there.
  ASSERT_EQ(World().businessDatas.size(), config.businessConfigs.size());
  OpenZones(static_cast<int>(config.businessConfigs.size()));
  game->Tap("Bottom HUD/buttons[3]");
}

}  // namespace
}  // namespace fm
