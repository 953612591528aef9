/*
 * Compares the wrapped clock with the last frame's time, which BeginFrame records and a pause
 * clears; without one, no gap counts as a sleep.
 */
#include "desktop/system/SleepWatch.h"

#include "engine/Engine.h"

namespace fm {

double SleepWatch::UtcNow() const {
  const double now = clock_->UtcNow();
  return IsSleep(now) ? *lastFrame_ : now;
}

void SleepWatch::BeginFrame(Engine& engine) {
  if (engine.IsPaused()) return;
  const double now = clock_->UtcNow();
  if (IsSleep(now)) {
    SetPaused(engine, true);
    SetPaused(engine, false);
  }
  lastFrame_ = now;
}

void SleepWatch::SetPaused(Engine& engine, bool paused) {
  engine.SetPaused(paused);
  // Cleared only after the engine has paused, so that a sleep stays hidden until then.
  if (paused) lastFrame_.reset();
}

bool SleepWatch::IsSleep(double now) const {
  constexpr double kLongestFrame = 60;
  return lastFrame_ && now - *lastFrame_ > kLongestFrame;
}

}  // namespace fm
