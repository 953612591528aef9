/*
 * Checks when gameplay starts and with which configuration, and how the online handler acts
 * without a network or with a request already under way. The tests boot whole games: on the
 * sandbox the start needs no help, while under a FakeBackend a request stays open until the test
 * answers it by its path or lets game time run out. The outcome is read from the host's counters,
 * the configuration in use, the flushed preferences and the tracking data. What the boot itself
 * reads, such as the version or reachability, goes in through beforeBoot.
 */
#include "services/hub/GameSupport.h"

#include "engine/text/Strings.h"
#include "model/config/GameConfig.h"
#include "services/analytics/TrackingHandler.h"
#include "services/hub/OnlineHandler.h"
#include "services/support/FakeBackend.h"

namespace fm {
namespace {

constexpr const char* kConfigPath = "/liveops/?onlineconfig";

TEST(GameSupport, OnTheSandboxGameplayStartsInTheFirstFrameAndOnlyOnce) {
  TestServices game;
  game.Frames();
  EXPECT_EQ(game.host->gameplayStarts, 1);
  EXPECT_EQ(game.host->gameConfig->source, "online");
  game.Wait(3);
  EXPECT_EQ(game.host->gameplayStarts, 1);
  EXPECT_FALSE(game.Hub().HasAnyProcess());
  EXPECT_TRUE(game.errors.empty());
}

TEST(GameSupport, ASilentBackendHoldsGameplayBackForAMinute) {
  FakeBackend game;
  // The two waits stand on either side of a minute: nothing after 59.5 seconds, one start after
  // 60.5, with the built-in configuration.
  game.Wait(59.5f);
  EXPECT_EQ(game.host->gameplayStarts, 0);
  game.Wait(1);
  EXPECT_EQ(game.host->gameplayStarts, 1);
  EXPECT_EQ(game.host->gameConfig->source, "default");
}

TEST(GameSupport, AGameStartedOfflineDoesNotWaitAndHearsWhenTheNetworkReturns) {
  FakeBackend game(
      {.beforeBoot = [](TestEngine& engine) { engine.device->reachability = Reachability::NotReachable; }});
  game.Frames();
  EXPECT_EQ(game.host->gameplayStarts, 1);
  EXPECT_TRUE(game.Waiting(kConfigPath).empty());
  EXPECT_FALSE(game.host->internetAvailable);
  EXPECT_EQ(game.host->noInternetPopUps, 0);

  game.device->reachability = Reachability::CarrierNetwork;
  // Only the device is changed above, so the host's flag shows that the game looked again by
  // itself within the wait.
  game.Wait(1.1f);
  EXPECT_TRUE(game.host->internetAvailable);
}

TEST(GameSupport, TheOnlineConfigurationGoesOverTheBuiltInOneAndIsStored) {
  FakeBackend game({.beforeBoot = [](TestEngine& engine) { engine.device->info.version = "1.4.2.117"; }});
  const std::string request = game.Answer(
      kConfigPath, R"({"config":{"extraConfig":{"initialCrystal":77}},"segment":["vip","new"],"segmentClass":"A"})");
  // The fourth part of the version, 117, is left out of the request.
  EXPECT_TRUE(request.starts_with(R"({"version":"1.4.2",)")) << request;
  EXPECT_EQ(game.host->gameplayStarts, 1);

  GameConfig expected;
  // The answer names one member, so comparing whole texts shows that the others keep their
  // built-in values.
  expected.extraConfig.initialCrystal = 77;
  expected.source = "online";
  EXPECT_EQ(ToJson(*game.host->gameConfig), ToJson(expected));
  EXPECT_EQ(game.prefs->flushed.at("gameConfig"), ToJson(expected));
  EXPECT_EQ(game.Hub().trackingHandler->trackingData.userSegment, "vip,new,");
  EXPECT_EQ(game.Hub().trackingHandler->trackingData.userSegmentClass, "A");
}

// The answer is the request's one callback: a handler that fails in storing the configuration still lets gameplay
// start, with the configuration that the game had and no segments, and its failure is logged.
TEST(GameSupport, AConfigurationThatCannotBeTakenLeavesTheOneThereWasAndStartsGameplay) {
  FakeBackend game;
  game.prefs->onFlush = [&] {
    if (game.prefs->flushed.contains("gameConfig")) throw std::bad_alloc();
  };
  game.Answer(kConfigPath, R"({"config":{"extraConfig":{"initialCrystal":77}},"segment":["vip"],"segmentClass":"A"})");
  // Were the hook left in place, later flushes could throw again and spoil the count of one error.
  game.prefs->onFlush = {};
  game.Wait(1);
  EXPECT_EQ(game.host->gameplayStarts, 1);
  EXPECT_TRUE(ToJson(*game.host->gameConfig) == ToJson(GameConfig())) << game.host->gameConfig->source;
  EXPECT_EQ(game.Hub().trackingHandler->trackingData.userSegment, "");
  EXPECT_EQ(game.Hub().trackingHandler->trackingData.userSegmentClass, "");
  EXPECT_EQ(game.errors.size(), 1u);
}

TEST(GameSupport, AnAbsentOrUnplayableConfigurationChangesNothing) {
  // The segments are readable in all three answers, yet they are dropped along with the
  // configuration.
  for (const char* answer : {R"({"segment":["a"]})", R"({"config":null,"segment":["a"]})",
                             R"({"config":{"extraConfig":{"caretakerVideoMod":0}},"segment":["a"]})"}) {
    SCOPED_TRACE(answer);
    FakeBackend game;
    game.Answer(kConfigPath, answer);
    EXPECT_EQ(game.host->gameplayStarts, 1);
    EXPECT_EQ(ToJson(*game.host->gameConfig), ToJson(GameConfig()));
    EXPECT_FALSE(game.prefs->HasKey("gameConfig"));
    EXPECT_EQ(game.Hub().trackingHandler->trackingData.userSegment, "");
  }
}

TEST(OnlineHandler, WithoutInternetItTellsThePlayerAndSendsNothing) {
  FakeBackend game;
  game.http->exchanges.clear();
  game.host->internetAvailable = false;
  OnlineHandler& online = *game.Hub().onlineHandler;

  std::int64_t time = 0;
  // Success would give 1 and failure gives the value handed over, so -1 proves a failure, and that
  // the callback ran before the call returned.
  online.ServerGetTime([&](bool ok, std::int64_t value) { time = ok ? 1 : value; });
  EXPECT_EQ(time, -1);
  online.ServerGetTime({});
  online.ServerGetCloudList();
  online.ServerGetLeaderboard(5);
  online.ServerUpdateReferral();
  EXPECT_EQ(game.host->noInternetPopUps, 5);

  // Unlike the five calls above, this one stays silent: the count of pop-ups does not rise.
  online.ServerGetIAPConfig();
  EXPECT_TRUE(online.iapConfigCheck);
  EXPECT_EQ(game.host->noInternetPopUps, 5);
  EXPECT_TRUE(game.http->exchanges.empty());
}

TEST(OnlineHandler, AsksForTheStoreCatalogueOneRequestAtATime) {
  FakeBackend game;
  OnlineHandler& online = *game.Hub().onlineHandler;
  online.ServerGetIAPConfig();
  online.ServerGetIAPConfig();
  ASSERT_EQ(game.Waiting("/liveops/?iap").size(), 1u);
  // A failed request has to clear the way for the next one, or the call below would send nothing;
  // the twelve entries already there stay.
  game.Answer("/liveops/?iap", "", 503);
  EXPECT_EQ(game.host->gameConfig->iapConfigs.size(), 12u);

  online.ServerGetIAPConfig();
  game.Answer("/liveops/?iap", R"({"iap":[{"iapType":"CrystalPack1","defaultId":"new_pack"}]})");
  EXPECT_EQ(game.host->gameConfig->iapConfigs.at(0).defaultId, "new_pack");
  EXPECT_TRUE(Strings::Contains(game.prefs->GetString("cachedGameConfig"), "new_pack"));
}

}  // namespace
}  // namespace fm
