// Throttles a handler's per-frame call to one tick a period.
#pragma once

namespace fm {

struct TickTimer {
  // Whether a tick is due. The excess is dropped, so a long frame gives one tick and not several. While not `allowed`,
  // time still gathers, and the tick comes with the first frame that allows it.
  bool Advance(float dtSec, bool allowed = true) {
    dtBuff += dtSec;
    if (dtBuff < period || !allowed) return false;
    dtBuff = 0;
    return true;
  }

  // Both in seconds.
  float period = 1;
  float dtBuff = 0;
};

}  // namespace fm
