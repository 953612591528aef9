// A phone pauses an application before it sleeps; a computer just stops it. This clock makes up for that: once it finds
// over a minute gone since the last frame, it keeps showing that frame's time until the game has been paused.
#pragma once

#include <memory>
#include <optional>

#include "engine/platform/Clock.h"

namespace fm {

class Engine;

class SleepWatch final : public Clock {
 public:
  explicit SleepWatch(std::shared_ptr<Clock> clock) : clock_(std::move(clock)) {}

  double UtcNow() const override;
  int UtcOffset(std::int64_t utcSeconds) const override { return clock_->UtcOffset(utcSeconds); }

  // Comes before each frame and its input. After a sleep it pauses the game and resumes it.
  void BeginFrame(Engine& engine);
  // Pauses or resumes the game. While paused, any time may pass.
  void SetPaused(Engine& engine, bool paused);

 private:
  bool IsSleep(double now) const;

  std::shared_ptr<Clock> clock_;
  // None before the first frame, and while paused.
  std::optional<double> lastFrame_;
};

}  // namespace fm
