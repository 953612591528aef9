// The benchmarks, and the table of figures and targets that a run ends with.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fm {

struct Target {
  enum class Kind { None, TimesFloor, Under, Zero };

  static Target TimesFloor(double ratio) { return {Kind::TimesFloor, ratio}; }
  // In the figure's own unit.
  static Target Under(double limit) { return {Kind::Under, limit}; }
  static Target Zero() { return {Kind::Zero}; }

  Kind kind = Kind::None;
  double limit = 0;
};

struct Figure {
  std::string what;
  std::string unit;
  double measured = 0;
  std::optional<double> floor;
  Target target;
};

using Figures = std::vector<Figure>;

class Suite {
 public:
  // `measure` runs the state's loop, and gives it each iteration's time.
  void Add(const std::string& name, int iterations, std::function<Figures(benchmark::State&)> measure);
  void PrintTable() const;
  // Whether a benchmark could not be carried out. A missed target is not a failure.
  bool HasFailed() const { return failed_; }

 private:
  Figures figures_;
  bool failed_ = false;
};

// The program as a whole, seen from outside: its start, its memory, and what it costs minimised.
void AddLaunchBenchmarks(Suite& suite);
// Frames in a real window.
void AddFrameBenchmarks(Suite& suite);
// The fixed step, buying, saving and returning.
void AddPlayBenchmarks(Suite& suite);
// Reading large answers of the backend.
void AddConfigBenchmarks(Suite& suite);

}  // namespace fm
