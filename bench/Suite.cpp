/*
 * Registers measuring functions with Google Benchmark, gathers the figures they return, and prints
 * them as two tables. The wrapper made in Add runs only when the library runs its benchmarks, so
 * PrintTable has figures to show only after that. Targets are judged while printing, and a missed
 * one changes the table but not the failure flag.
 */
#include "bench/Suite.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/text/Format.h"

namespace fm {
namespace {

// Decimals shrink as the value grows: 123.4 gives 123, 12.34 gives 12.3 and 0.01234 gives 0.012.
std::string Amount(double value, const std::string& unit) {
  return Format("{0} {1}", FormatNumber(value, value >= 100 ? "0" : value >= 1 ? "0.#" : "0.###"), unit);
}

struct Verdict {
  std::string target;
  bool met = false;
};

// A TimesFloor target needs a figure with a floor: at a ratio of 1.5 and a floor of 4, 6 is met
// and 6.1 is missed. Without a target the text stays empty, which PrintFigure takes as the sign to
// leave out the last two cells.
Verdict Judge(const Figure& figure) {
  const double limit = figure.target.limit;
  switch (figure.target.kind) {
    case Target::Kind::TimesFloor: return {Format("<= {0} x floor", limit), figure.measured <= limit * *figure.floor};
    case Target::Kind::Under: return {"< " + Amount(limit, figure.unit), figure.measured < limit};
    case Target::Kind::Zero: return {"none", figure.measured == 0};
    case Target::Kind::None: break;
  }
  return {};
}

void PrintRow(const std::vector<std::string>& cells) {
  // One width per column, so a row has at most six cells. The negative width aligns the first
  // column left.
  constexpr int kWidths[] = {-56, 11, 11, 7, 16, 7};
  for (std::size_t i = 0; i < cells.size(); ++i) std::printf("%*s ", kWidths[i], cells[i].c_str());
  std::printf("\n");
}

void PrintFigure(const Figure& figure) {
  const Verdict verdict = Judge(figure);
  std::vector<std::string> cells{figure.what, Amount(figure.measured, figure.unit)};
  cells.push_back(figure.floor ? Amount(*figure.floor, figure.unit) : "");
  // An absent floor compares as less than 0, so neither it nor a floor of 0 is divided by. The
  // blank cell keeps later columns in place.
  cells.push_back(figure.floor > 0 ? FormatNumber(figure.measured / *figure.floor, "F2") : "");
  if (!verdict.target.empty()) cells.insert(cells.end(), {verdict.target, verdict.met ? "met" : "MISSED"});
  PrintRow(cells);
}

}  // namespace

void Suite::Add(const std::string& name, int iterations, std::function<Figures(benchmark::State&)> measure) {
  // The wrapper holds `this`, so the suite must outlive the benchmark run.
  const auto run = [this, measure = std::move(measure)](benchmark::State& state) {
    try {
      const Figures figures = measure(state);
      // The ratio comes from the first figure alone, and `measure` must return at least one.
      if (const Figure& first = figures.front(); first.floor > 0)
        state.counters["ratio"] = first.measured / *first.floor;
      figures_.insert(figures_.end(), figures.begin(), figures.end());
    } catch (const std::runtime_error& error) {
      state.SkipWithError(error.what());
      failed_ = true;
    }
  };
  // A fixed count spares the library its trial runs, each of which would append the figures again.
  benchmark::RegisterBenchmark(name.c_str(), run)
      ->Iterations(iterations)
      ->UseManualTime()
      ->Unit(benchmark::kMicrosecond);
}

void Suite::PrintTable() const {
  // A copy, since partitioning reorders it. The partition is stable, so both tables keep the order
  // in which the figures were measured.
  Figures figures = figures_;
  const auto untargeted = std::stable_partition(
      figures.begin(), figures.end(), [](const Figure& figure) { return figure.target.kind != Target::Kind::None; });

  std::printf("\n");
  PrintRow({"Without a target", "measured", "floor", "ratio"});
  std::for_each(untargeted, figures.end(), PrintFigure);
  std::printf("\n");
  PrintRow({"With a target", "measured", "floor", "ratio", "target"});
  std::for_each(figures.begin(), untargeted, PrintFigure);
  if (double load = 0; getloadavg(&load, 1) == 1) std::printf("\nLoad average over the last minute: %.1f\n", load);
}

}  // namespace fm
