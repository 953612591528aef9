/*
 * Plays clips from a fake video player onto an Image and collects the callbacks as text, so that a
 * missing, repeated or wrong outcome shows in one comparison. Play starts the routine on the host,
 * and game time then carries the clip to its end.
 */
#include "framework/media/VideoManager.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "framework/KEP.h"
#include "framework/support/TestFramework.h"

namespace fm {
namespace {

class VideoTest : public testing::Test {
 protected:
  RoutineHandle Play() {
    return game.host->StartRoutine(KEP::Video()->PlayVideo(
        game.host->GetNode(), "https://example.test/clip.mp4", image, [this] { outcomes += "finished;"; },
        [this] { outcomes += "failed;"; }));
  }

  TestFramework game;
  Image& image = game.canvas->CreateChild("Video").AddComponent<Image>();
  std::string outcomes;
};

TEST_F(VideoTest, FitsEachVideoToTheScreenAndReportsItsEndOnce) {
  // The smaller scale wins and fractions are dropped. On the 750 by 1334 screen, 192x108 scales by
  // 750 / 192 to 750 by 421.875, so 421, while 90x200 scales by 1334 / 200 = 6.67 to 600.3, so
  // 600.
  const std::pair<PixelSize, Vec2> cases[] = {
      {{108, 192}, {750, 1333}}, {{192, 108}, {750, 421}}, {{90, 200}, {600, 1334}}};
  for (const auto& [video, shown] : cases) {
    game.video->size = video;
    outcomes.clear();
    Play();
    game.Wait(1);
    EXPECT_EQ(image.GetNode().Size(), shown);
    EXPECT_TRUE(image.GetSprite());
    EXPECT_EQ(outcomes, "");
    game.Wait(3);
    EXPECT_EQ(outcomes, "finished;");
  }
}

TEST_F(VideoTest, AVideoThatCannotBePreparedFails) {
  game.video->playable = false;
  const RoutineHandle routine = Play();
  game.Wait(1);
  // Skipping after the failure must not add a "finished;".
  KEP::Video()->SkipVideo();
  EXPECT_EQ(outcomes, "failed;");
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(VideoTest, PauseHoldsSkipFinishesAndStopSaysNothing) {
  Play();
  game.Wait(1);
  KEP::Video()->PauseVideo();
  // Longer than the rest of the clip, so only a held clock keeps the outcome empty.
  game.Wait(5);
  EXPECT_EQ(outcomes, "");
  KEP::Video()->ResumeVideo();
  game.Wait(2);
  EXPECT_EQ(outcomes, "finished;");

  for (const auto end : {&VideoManager::SkipVideo, &VideoManager::StopVideo}) {
    const RoutineHandle routine = Play();
    (KEP::Video()->*end)();
    game.Wait(5);
    // The same text fits both rounds: skipping adds the second "finished;" and stopping adds
    // nothing.
    EXPECT_EQ(outcomes, "finished;finished;");
    EXPECT_FALSE(routine.IsRunning());
  }
}

}  // namespace
}  // namespace fm
