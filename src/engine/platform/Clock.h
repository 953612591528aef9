// The device's wall clock. The player can set it, so it may jump either way.
#pragma once

#include <cstdint>

namespace fm {

class Clock {
 public:
  virtual ~Clock() = default;

  // Seconds since 1970-01-01 UTC.
  virtual double UtcNow() const = 0;
  // Seconds that local time is ahead of UTC at the given moment.
  virtual int UtcOffset(std::int64_t utcSeconds) const = 0;

  std::int64_t UtcSeconds() const;
  // The local wall clock, counted as if it were UTC.
  std::int64_t LocalSeconds() const;
};

// A clock that moves only when told to.
class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(double start) : now(start) {}

  double UtcNow() const override { return now; }
  int UtcOffset(std::int64_t) const override { return utcOffset; }

  double now;
  int utcOffset = 0;
};

}  // namespace fm
