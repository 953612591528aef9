// The simulated player's game from a fresh start, and when it got where.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace fm {

class PlayerWorldData;

struct PlayOptions {
  std::uint64_t seed = 1;
  bool spendsCrystals = false;
};

// Times are seconds since the start, absences included.
struct Progress {
  std::optional<double> firstCaretaker;
  // One for each zone opened, in order.
  std::vector<double> zonesOpened;
  std::optional<double> allZones;
  std::optional<double> firstFamePoint;
  std::optional<double> lastMilestone;
  // Of each finished visit.
  std::vector<int> purchases;
  double moneyEarned = 0;
};

// Without a break, until a renovation would give a fame point.
Progress PlayOneSitting(const PlayOptions& options, double mostSeconds);

// Five visits of ten minutes a day, until the last milestone.
Progress PlayDaily(const PlayOptions& options, int mostDays,
                   const std::function<void(int day, const PlayerWorldData& world)>& onDayEnd);

}  // namespace fm
