// Clocks and samples. All times are in seconds.
#pragma once

#include <time.h>

#include <algorithm>
#include <vector>

namespace fm {

inline constexpr clockid_t kWallClock = CLOCK_MONOTONIC;
// These two stand still while other programs have the processor.
inline constexpr clockid_t kThreadClock = CLOCK_THREAD_CPUTIME_ID;
inline constexpr clockid_t kProcessClock = CLOCK_PROCESS_CPUTIME_ID;

inline double Now(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

template <class Work>
double Time(clockid_t clock, Work work) {
  const double start = Now(clock);
  work();
  return Now(clock) - start;
}

class Samples {
 public:
  // Answers the value.
  double Add(double value) { return *values_.insert(std::ranges::upper_bound(values_, value), value); }
  double Median() const { return values_.at(values_.size() / 2); }
  double Largest() const { return values_.at(values_.size() - 1); }

 private:
  std::vector<double> values_;
};

}  // namespace fm
