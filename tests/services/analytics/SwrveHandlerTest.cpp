/*
 * Checks how the handler sets up the engagement service and reacts when it delivers resources, a
 * message button or a cached configuration. The tests call the service's listener directly in
 * place of a server, and read the effects from the scripted device, adverts and attribution.
 */
#include "services/analytics/SwrveHandler.h"

#include <gtest/gtest.h>

#include "model/config/GameConfig.h"
#include "model/user/UserData.h"
#include "services/support/ScriptedGame.h"

namespace fm {
namespace {

TEST(Engagement, TheServiceGetsAtMostThreePartsOfTheVersion) {
  for (const auto& [version, given] : TextMap{{"2.10", "2.10"}, {"2.10.3.77", "2.10.3"}}) {
    ScriptedGame game([text = version](TestEngine& engine) { engine.device->info.version = text; });
    EXPECT_EQ(game.engagement->settings.appVersion, given);
  }
}

TEST(Engagement, ResourcesCountOnlyOnceTheyArriveWithInternet) {
  ScriptedGame game;
  game.engagement->userId = "u1";
  // The last pair is offline but still true: a configuration that has arrived once stays
  // retrieved.
  for (const auto& [internet, retrieved] : {std::pair{false, false}, {true, true}, {false, true}}) {
    game.host->internetAvailable = internet;
    game.engagement->listener->OnResourcesUpdated();
    EXPECT_EQ(game.Hub().swrveHandler->IsOnlineConfigRetrieved(), retrieved);
  }
  // Three updates pass the id on twice, as many as leave the configuration retrieved.
  EXPECT_EQ(game.attribution->customerIds, (Texts{"u1", "u1"}));
}

TEST(Engagement, AMessagesButtonIsADeepLink) {
  ScriptedGame game;
  game.engagement->listener->OnAction("https://example.com/news");
  EXPECT_EQ(game.device->launched, Texts{"https://example.com/news"});
}

TEST(Engagement, CachedConfigurationSetsTheBannerOnceARun) {
  const struct {
    bool enabled;
    bool adsRemoved;
    // An empty list means the banner is not touched at all, as for a player who has removed the
    // adverts.
    Texts calls;
  } cases[] = {{true, false, {"banner True"}}, {true, true, {}}, {false, false, {"banner False"}}};
  for (const auto& [enabled, adsRemoved, calls] : cases) {
    ScriptedGame game;
    SwrveHandler& handler = *game.Hub().swrveHandler;
    // The banner has to be loaded first, because the adverts handler ignores visibility before
    // that.
    game.ads->Send(AdsType::Banner, AdEventKind::Loaded);
    game.ads->Take();
    game.host->gameConfig->adsConfig.footerBannerAdsEnabled = enabled;
    game.host->userData->adsRemoved = adsRemoved;

    handler.LoadCachedResources();
    // Nothing has been cached yet, so this load must not count as initialised.
    EXPECT_FALSE(handler.onlineConfigInitialized);
    handler.SaveCacheConfig();
    handler.LoadCachedResources();
    // Loading again must not add a second banner call.
    handler.LoadCachedResources();
    EXPECT_EQ(game.ads->Take(), calls);
  }
}

}  // namespace
}  // namespace fm
