// Lets a redraw that is asked for at every step run only so often.
#pragma once

namespace fm {

class Throttle {
 public:
  explicit constexpr Throttle(float periodSeconds) : period_(periodSeconds) {}

  // True once a period has passed since it last was.
  bool Advance(float seconds) {
    waited_ += seconds;
    if (waited_ < period_) return false;
    waited_ = 0;
    return true;
  }
  // Lets the next Advance through.
  void MakeDue() { waited_ = period_; }

 private:
  float period_;
  float waited_ = 0;
};

}  // namespace fm
