/*
 * Runs the video jukebox of a player by adverts and time steps. An advert adds a period of 3600
 * seconds, while DoUpdate and ResumeTimer take time away. The fixture listens for state changes
 * and notes whether the jukebox was active at each, so the list shows both the order and the
 * number of events.
 */
#include "model/support/WorldTest.h"

namespace fm {
namespace {

class VideoJukeboxTest : public WorldTest {
 protected:
  VideoJukeboxTest() {
    jukebox.onStateChanged.AddListener([this] { changes.push_back(jukebox.IsActive()); });
  }

  VideoJukebox& jukebox = player.videoJukebox;
  std::vector<bool> changes;
};

TEST_F(VideoJukeboxTest, AdvertsAddPeriodsAndTheEndIsToldOnce) {
  jukebox.OnClickVideoJukebox();
  jukebox.OnClickExtendVideoJukebox();
  // A negative absence changes nothing. Two periods make 7200 seconds, so 7199.5 leave half a
  // second.
  jukebox.ResumeTimer(-100);
  EXPECT_FALSE(jukebox.DoUpdate(7199.5));
  EXPECT_TRUE(jukebox.DoUpdate(1));
  EXPECT_FALSE(jukebox.DoUpdate(1));
  // The extension raised no event of its own, because the jukebox was already active.
  EXPECT_EQ(changes, (std::vector{true, false}));
}

TEST_F(VideoJukeboxTest, AnExtensionThatComesTooLateStartsItAgain) {
  jukebox.OnClickVideoJukebox();
  // 5000 seconds outlast the first period, so the advert that follows starts a new one of 3600
  // instead of adding to the old.
  jukebox.ResumeTimer(5000);
  jukebox.OnClickExtendVideoJukebox();
  EXPECT_TRUE(jukebox.DoUpdate(3600));
  EXPECT_EQ(changes, (std::vector{true, false, true, false}));
}

TEST_F(VideoJukeboxTest, WhatAnAdvertMayDo) {
  player.resetTimeVideoJukeboxTimestamp = player.GetLocalServerTime() + 100;
  jukebox.ResetNextAvailableTimer();
  const struct {
    double remaining;
    int adsLeft;
    // Ready and extend may both hold near the end, as with 0.5 seconds left. Without adverts
    // neither does, even with 9 seconds to run. In these rows cooldown is the opposite of extend,
    // so it can hold together with ready.
    bool ready, extend, cooldown;
  } cases[] = {{0, 1, true, false, true},
               {0.5, 1, true, true, false},
               {9, 1, false, true, false},
               {0, 0, false, false, true},
               {9, 0, false, false, true}};
  for (const auto& c : cases) {
    jukebox.remainingTimer = c.remaining;
    player.adsToWatchLeft = c.adsLeft;
    EXPECT_EQ(std::tuple(jukebox.IsReady(), jukebox.canExtend(), jukebox.IsCooldown()),
              std::tuple(c.ready, c.extend, c.cooldown))
        << c.remaining << " " << c.adsLeft;
  }
}

}  // namespace
}  // namespace fm
