// The computer's own clock and time zone.
#pragma once

#include "engine/platform/Clock.h"

namespace fm {

class SystemClock final : public Clock {
 public:
  double UtcNow() const override;
  int UtcOffset(std::int64_t utcSeconds) const override;
};

}  // namespace fm
