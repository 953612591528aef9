/*
 * Follows adverts from the request to their end: loading, showing, paying out, and giving sound
 * and screen back. The scripted advert service records the calls it gets, and the tests send it
 * events in the order a real one might. When no video is loaded, the handler plays a built-in one
 * on the game's own canvas. Lists are emptied as they are read, so each check covers only what
 * happened since the last.
 */
#include "services/ads/AdsHandler.h"

#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "framework/KEP.h"
#include "framework/media/AudioManager.h"
#include "model/player/PlayerData.h"
#include "services/support/ScriptedGame.h"

namespace fm {
namespace {

using enum AdEventKind;

class AdsTest : public testing::Test {
 protected:
  // Drops the events of the start-up, so the tests see only their own.
  AdsTest() { game.attribution->events.Take(); }

  AdsHandler& Handler() { return *game.Hub().adsHandler; }
  // Notes each callback as text, so the checks show which one ran, with what, and how often.
  void AskForVideo() {
    Handler().ShowRewardedVideo(
        VideoAdsSource::SpinWheel,
        [this](const std::string& label, float amount) { outcomes.push_back(Format("reward {0} {1}", label, amount)); },
        [this](const std::string&) { outcomes.push_back("failed"); });
  }
  void Video(AdEventKind kind) { game.ads->Send(AdsType::RewardedVideo, kind, "coins", 5); }
  bool Muted() { return KEP::Audio()->IsTemporarilyMuted(); }
  bool CanvasShown() { return game.host->videoCanvas->ActiveSelf(); }
  // Reads the payload kept for the watched-video event, so a video must have been paid out first.
  std::string ReportedOrder() { return game.engagement->events.payloads["player.watchVideo"]["watchVideoOrder"]; }

  ScriptedGame game;
  Texts outcomes;
};

TEST_F(AdsTest, StartUpAsksOnceForEachKindAndNeverRetries) {
  EXPECT_EQ(game.ads->Take(), (Texts{"banner BottomCenter", "request Interstitial", "request RewardedVideo"}));
  EXPECT_TRUE(game.ads->consent);
  EXPECT_TRUE(game.ads->mediationSettings.empty());

  Video(LoadFailed);
  // Leaves more than a minute after the failed load, in which no new request may be made.
  game.Wait(61);
  EXPECT_EQ(game.ads->Take(), Texts{});
  EXPECT_EQ(game.attribution->events.Take(), Texts{"rewardedVideo.failed"});
}

TEST(Ads, WithoutConsentAdvertsAreNotPersonalised) {
  ScriptedGame game(ScriptedGame::RefuseConsent);
  EXPECT_FALSE(game.ads->consent);
  // Refusal is passed on as the setting npa=1; with consent there are no settings at all.
  EXPECT_EQ(game.ads->mediationSettings, (std::vector{TextMap{{"npa", "1"}}}));
}

TEST_F(AdsTest, BuiltInVideoPaysWhenNoAdvertIsLoaded) {
  AskForVideo();
  game.Wait(1);
  EXPECT_TRUE(CanvasShown() && Muted());
  // The built-in video is not an advert: the game is muted and covered, but no advert counts as
  // showing.
  EXPECT_FALSE(Handler().IsShowingAds());
  EXPECT_EQ(outcomes, Texts{});

  game.Wait(2);
  EXPECT_EQ(outcomes, Texts{"reward builtin 0"});
  EXPECT_FALSE(CanvasShown() || Muted());
  EXPECT_EQ(game.Player().totalWatchVideo, 1);
  // The event says 0 although the total is already 1. With a loaded advert, AdvertEndings gets 1
  // for the same total.
  EXPECT_EQ(ReportedOrder(), "0");
  // Every specific event follows a plain "watchVideo": one for the offer, one for the success and
  // one for the running total.
  EXPECT_EQ(game.attribution->events.Take(),
            (Texts{"watchVideo", "watchVideo.SpinWheel.Available", "watchVideo", "watchVideo.SpinWheel.Success",
                   "watchVideo", "watchVideo.1times"}));
}

TEST_F(AdsTest, UnplayableBuiltInVideoFailsAndGivesTheGameBack) {
  game.video->playable = false;
  AskForVideo();
  game.Wait(3);
  EXPECT_EQ(outcomes, Texts{"failed"});
  EXPECT_FALSE(CanvasShown() || Muted());
  EXPECT_EQ(game.Player().totalWatchVideo, 0);
}

TEST_F(AdsTest, ThePlayersSwitchesSurviveASecondRequestAndBeingKilled) {
  // Leaves one switch off and the other on, so turning everything back on after the video would be
  // noticed.
  KEP::Audio()->SetAudio(false, AudioType::SFX);
  const auto expectOwnSwitches = [this] {
    EXPECT_FALSE(Muted());
    EXPECT_TRUE(KEP::Audio()->IsAudioEnabled(AudioType::BGM));
    EXPECT_FALSE(KEP::Audio()->IsAudioEnabled(AudioType::SFX));
  };

  AskForVideo();
  game.Wait(1);
  // Comes while the first video is still playing. Saving the switches again now would store the
  // muted state as the player's own. It must not earn a second reward either.
  AskForVideo();
  game.Wait(3);
  EXPECT_EQ(outcomes, Texts{"reward builtin 0"});
  expectOwnSwitches();

  AskForVideo();
  game.Wait(1);
  // Writes the preferences to disk in the middle of the video, so the next start finds the state
  // of a game killed while muted.
  game.prefs->Flush();
  game.Restart();
  expectOwnSwitches();
}

TEST_F(AdsTest, AdvertEndings) {
  // A video closed early calls neither callback but still asks for the next one. One that fails to
  // play reports failure, stays loaded and asks for nothing.
  const struct {
    std::vector<AdEventKind> events;
    Texts outcomes;
    Texts calls;
    bool stillLoaded;
  } cases[] = {
      {{Shown, Rewarded, Closed}, {"reward coins 5"}, {"request RewardedVideo"}, false},
      {{Shown, Closed}, {}, {"request RewardedVideo"}, false},
      {{FailedToPlay}, {"failed"}, {}, true},
  };
  for (const auto& expected : cases) {
    // The pointer difference is the index of the case, which names it in a failure.
    SCOPED_TRACE(&expected - cases);
    Video(Loaded);
    game.ads->Take();
    AskForVideo();
    EXPECT_EQ(game.ads->Take(), Texts{"show RewardedVideo"});
    EXPECT_TRUE(Muted() && Handler().IsShowingAds());

    for (const AdEventKind kind : expected.events) Video(kind);
    EXPECT_EQ(std::exchange(outcomes, {}), expected.outcomes);
    EXPECT_EQ(game.ads->Take(), expected.calls);
    EXPECT_EQ(Handler().IsAdsAvailable(AdsType::RewardedVideo), expected.stillLoaded);
    EXPECT_FALSE(Muted() || Handler().IsShowingAds() || CanvasShown());
  }
  // Only the first of the three endings paid out, so the total is 1.
  EXPECT_EQ(game.Player().totalWatchVideo, 1);
  EXPECT_EQ(ReportedOrder(), "1");
}

TEST_F(AdsTest, BannerAndInterstitialWaitUntilLoaded) {
  game.ads->Take();
  // Requests made before loading are dropped, not queued: each call appears just once in the list
  // checked after loading.
  Handler().SetBannerVisibility(false);
  Handler().ShowInterstitial();
  EXPECT_EQ(game.ads->Take(), Texts{});

  game.ads->Send(AdsType::Banner, Loaded);
  game.ads->Send(AdsType::Interstitial, Loaded);
  Handler().SetBannerVisibility(false);
  Handler().ShowInterstitial();
  EXPECT_TRUE(Handler().IsShowingAds());
  // Closing asks for the next interstitial, but none is available until that one has loaded.
  game.ads->Send(AdsType::Interstitial, Closed);
  EXPECT_EQ(game.ads->Take(), (Texts{"banner False", "show Interstitial", "request Interstitial"}));
  EXPECT_FALSE(Handler().IsShowingAds() || Handler().IsAdsAvailable(AdsType::Interstitial));
}

}  // namespace
}  // namespace fm
