/*
 * Takes the video jukebox page through one full round: locked, ready, running, extended and run
 * out. At each stage Controls tells which control is on show and Mood what the monkey is playing,
 * next to the revenue and the timer text. The stages build on each other, so their order matters.
 */
#include "engine/skeleton/SkeletonView.h"
#include "engine/text/Format.h"
#include "model/text/TranslationData.h"
#include "presentation/support/PlayTest.h"

namespace fm {
namespace {

std::string OnPage(const std::string& name) {
  return "Video Jukebox Page/" + name;
}

class MultiplierPageTest : public PlayTest {
 protected:
  std::string_view Mood() {
    // Reads the animation on track 0.
    return game->Require(OnPage("monkeyFigure")).GetComponent<SkeletonView>()->AnimationName(0);
  }

  // Joins the names of all controls shown, so one comparison also proves that the other three are
  // hidden.
  std::string Controls() {
    std::string shown;
    for (const char* name : {"lockedButtons", "watchNowButton", "extendTimeButton", "cooldownTimerSlider"}) {
      if (game->Shown(OnPage(name))) shown += name;
    }
    return shown;
  }
};

TEST_F(MultiplierPageTest, IsUnlockedStartedExtendedAndRunsOut) {
  options.size = {1080, 2340};
  Start();
  const VideoJukebox& multiplier = cc().player.videoJukebox;
  // Enough for the two videos below, one to start and one to extend. After them the slider takes
  // the place of the buttons.
  cc().player.adsToWatchLeft = 2;
  game->Tap("Bottom HUD/buttons[4]");
  EXPECT_EQ(Controls(), "lockedButtons");
  EXPECT_EQ(game->Text(OnPage("durationTimerText")), TranslationData::X().MultiplierAd_Desc_Locked);
  Shot("multiplier-locked");

  OpenZones(4);
  game->Wait(3);
  const double revenue = World().businessDatas[0]->Revenue();
  EXPECT_EQ(Controls(), "watchNowButton");
  EXPECT_EQ(Mood(), "tired");
  Shot("multiplier-ready");

  game->Tap(OnPage("watchNowButton"));
  WatchVideo();
  EXPECT_EQ(World().businessDatas[0]->Revenue(), revenue * 2);
  EXPECT_EQ(game->Text(OnPage("multiplierText")), "2x");
  EXPECT_EQ(Controls(), "extendTimeButton");
  EXPECT_EQ(Mood(), "happy");
  Shot("multiplier-running");

  game->Tap(OnPage("extendTimeButton"));
  WatchVideo();
  // Two full durations, less the little that ran off since the first video.
  EXPECT_NEAR(multiplier.remainingTimer, 2 * multiplier.buffDuration, 10);
  EXPECT_EQ(Controls(), "cooldownTimerSlider");
  Shot("multiplier-used-up");

  // After 0.6 seconds about 65.39 are left, which must read 01:05, rounded down.
  cc().player.videoJukebox.remainingTimer = 65.99;
  game->Wait(0.6);
  EXPECT_EQ(game->Text(OnPage("durationTimerText")), Format(TranslationData::X().MultiplierAd_Desc_Active, "01:05"));
  cc().player.videoJukebox.remainingTimer = 1;
  game->Wait(1.6);
  EXPECT_EQ(Mood(), "tired");
  EXPECT_EQ(game->Text(OnPage("durationTimerText")), TranslationData::X().MultiplierAd_Desc);
}

}  // namespace
}  // namespace fm
