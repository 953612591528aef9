/*
 * Plays music and effects on a fake audio device and reads the state of its voices. Music changes
 * volume in one-second steps driven by game time, so the tests wait to the middle of a step before
 * they look. Effects take voices from index 2 upwards, after the two tracks that Load sets up.
 */
#include "framework/media/AudioManager.h"

#include <gtest/gtest.h>

#include "framework/KEP.h"
#include "framework/support/TestFramework.h"

namespace fm {
namespace {

class AudioTest : public testing::Test {
 protected:
  AudioTest() { Load(); }

  static AudioManager& Audio() { return *KEP::Audio(); }
  // The tracks become voices 0 and 1.
  void Load() {
    // Dropping the old voices makes the indexes start at 0 again when a test loads the sounds a
    // second time.
    game.audio->voices.clear();
    Audio().LoadAudio("first", "Music1", AudioType::BGM);
    Audio().LoadAudio("second", "UpgradeBusiness", AudioType::BGM);
    Audio().LoadAudio("coin", "GetCoin", AudioType::SFX);
  }
  FakeAudio::Voice& Voice(int index) const { return *game.audio->voices.at(index); }

  TestFramework game;
};

TEST_F(AudioTest, MusicFadesInOverTenSteps) {
  ASSERT_TRUE(Audio().PlayBGM("first", 1));
  EXPECT_TRUE(Voice(0).playing && Voice(0).loop);
  // Half a second in, step 1 reads 0.1; step 10 reads 1.0 at 9.5 seconds, and by 10.5 the fade has
  // ended.
  game.Wait(0.5f);
  for (int step = 1; step <= 10; ++step) {
    // Asking again for the track that is playing succeeds without restarting it or its fade, hence
    // the single entry in played.
    EXPECT_TRUE(Audio().PlayBGM("first", 1));
    EXPECT_NEAR(Voice(0).volume, step / 10.0, 1e-5);
    EXPECT_TRUE(Audio().fadeinRunning);
    game.Wait(1);
  }
  EXPECT_FALSE(Audio().fadeinRunning);
  EXPECT_EQ(game.audio->played.size(), 1u);
}

TEST_F(AudioTest, ASwitchFadesOutFromFullVolumeAndThenStartsTheNextTrack) {
  Audio().PlayBGM("first", 1);
  // The fade-in has reached only 0.3 here, yet the fade-out's first step is 0.9, as it counts down
  // from full volume. Voice 0 is silent 9.5 seconds later. The second track starts at 10 seconds
  // with 0.1 and reads 0.2 at 11.5.
  game.Wait(2.5f);
  Audio().PlayBGM("second", 1);
  EXPECT_NEAR(Voice(0).volume, 0.9, 1e-5);
  game.Wait(9.5f);
  EXPECT_EQ(Voice(0).volume, 0);
  EXPECT_FALSE(Voice(1).playing);

  game.Wait(2);
  EXPECT_FALSE(Voice(0).playing || Audio().fadeoutRunning);
  EXPECT_TRUE(Voice(1).playing);
  EXPECT_NEAR(Voice(1).volume, 0.2, 1e-5);
}

TEST_F(AudioTest, MusicPausesWithTheApplicationAndItsFocus) {
  Audio().PlayBGM("first", 1);
  for (const bool away : {true, false}) {
    game->SetPaused(away);
    EXPECT_EQ(Voice(0).paused, away);
  }
  for (const bool away : {true, false}) {
    game->SetFocused(!away);
    EXPECT_EQ(Voice(0).paused, away);
  }
}

TEST_F(AudioTest, EffectsOverlapAndReuseIdleSources) {
  Audio().PlaySFX("coin");
  Audio().PlaySFX("coin");
  EXPECT_TRUE(Voice(2).playing && Voice(3).playing && !Voice(2).loop);
  // Stops both overlapping voices. The next play then takes voice 2 again instead of adding a
  // fifth.
  EXPECT_TRUE(Audio().StopSFX("coin"));
  Audio().PlaySFX("coin");
  EXPECT_TRUE(Voice(2).playing && !Voice(3).playing);
  EXPECT_EQ(game.audio->voices.size(), 4u);
}

TEST_F(AudioTest, MissingAndUnloadedSounds) {
  Audio().LoadAudio("gone", "Nothing", AudioType::BGM);
  Audio().LoadAudio("gone", "Nothing", AudioType::SFX);
  EXPECT_FALSE(Audio().PlayBGM("gone", 1));
  // A loaded name whose clip is missing still counts as a success for effects, though nothing
  // plays; for music it is a failure.
  EXPECT_TRUE(Audio().PlaySFX("gone"));
  EXPECT_TRUE(game.audio->played.empty());

  Audio().PlayBGM("first", 1);
  Audio().UnloadAll();
  EXPECT_FALSE(Voice(0).playing || Audio().PlaySFX("coin"));
  // Lets time pass with nothing loaded, so that a fade left over from the unloaded track would
  // show up before the reload.
  game.Wait(2);
  Load();
  Audio().PlayBGM("first", 1);
  EXPECT_TRUE(Voice(0).playing);
}

TEST_F(AudioTest, TheSwitchesAreStoredAndTheTemporaryMuteIsNot) {
  Audio().PlayBGM("first", 1);
  Audio().SetTemporaryMute(true);
  EXPECT_EQ(Voice(0).volume, 0);
  // Toggled under the temporary mute, this setting outlasts it: the effect still plays afterwards,
  // but at volume 0.
  Audio().ToggleSFX();
  Audio().SetTemporaryMute(false);
  Audio().PlaySFX("coin");
  EXPECT_GT(Voice(0).volume, 0);
  EXPECT_EQ(Voice(2).volume, 0);

  // Left on across the restart to show that the mute is neither stored nor restored.
  Audio().SetTemporaryMute(true);
  game.Restart();
  EXPECT_EQ(game.prefs->flushed["audioSettingKey"], R"({"BGMEnabled":true,"SFXEnabled":false})");
  EXPECT_FALSE(Audio().IsAudioEnabled(AudioType::SFX));
  Load();
  Audio().PlayBGM("first", 1);
  EXPECT_GT(Voice(0).volume, 0);
}

}  // namespace
}  // namespace fm
