// Measures the game's pace against the aims of docs/balance.md. The exit status is 1 when one is missed.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>

#include "model/player/PlayerWorldData.h"
#include "model/util/RandomUtility.h"
#include "simulate/Playthrough.h"

namespace fm {
namespace {

constexpr double kMinute = 60;
constexpr double kDay = 86400;
// Twice the 90 minutes allowed for the first fame point, so one that comes late, at 120 say, can
// still be shown as a number.
constexpr double kLongestSitting = 180 * kMinute;

// Both bounds are inclusive and in the unit that the name states, so `measured` has to be
// converted before it is stored here.
struct Aim {
  const char* name;
  // None for what was never reached.
  std::optional<double> measured;
  double least;
  double most;
};

// Keeps none as none, so that what was never reached does not turn into a time of 0: 300 seconds
// in minutes gives 5.
std::optional<double> In(double unit, std::optional<double> seconds) {
  return seconds ? std::optional(*seconds / unit) : std::nullopt;
}

// Prints the row as well as judging it. None counts as missed even where `least` is 0, and the
// test for it has to come first, since the comparisons read the value.
bool Report(const Aim& aim) {
  const bool met = aim.measured && *aim.measured >= aim.least && *aim.measured <= aim.most;
  std::printf("%-28s", aim.name);
  aim.measured ? std::printf("%10.3g", *aim.measured) : std::printf("%10s", "never");
  std::printf("   aim %.3g to %.3g%s\n", aim.least, aim.most, met ? "" : "   MISSED");
  return met;
}

void PrintTimes(const char* title, const std::vector<double>& seconds, double unit) {
  std::printf("%s:", title);
  for (const double time : seconds) std::printf(" %.1f", time / unit);
  std::printf("\n");
}

void PrintDay(int day, const PlayerWorldData& world) {
  std::printf(
      "day %3d: earned %8.2g, fame %8.2g, %2d renovations, %2d zones, %3d milestones, %5.0f crystals from missions\n",
      day, world.lifetimeWorldMoney, world.CurrentFamePoint(), world.totalWorldRebirth, world.TotalBusinessOwned(),
      world.sumMilestoneReachedMax, world.crystalMission);
}

int Simulate(const PlayOptions& options, int days, bool diary) {
  const Progress sitting = PlayOneSitting(options, kLongestSitting);
  const Progress daily = PlayDaily(options, days, [diary](int day, const PlayerWorldData& world) {
    if (diary) PrintDay(day, world);
  });
  PrintTimes("zones opened in one sitting, minutes", sitting.zonesOpened, kMinute);
  PrintTimes("zones opened in daily visits, days", daily.zonesOpened, kDay);
  // The minimum of an empty range is undefined, hence the check.
  if (!daily.purchases.empty()) std::printf("fewest purchases in a visit: %d\n", std::ranges::min(daily.purchases));

  // Index 3 is the fourth zone. With three or fewer opened there is no time to give, and the row
  // reads "never" and is missed.
  const auto zone4 = sitting.zonesOpened.size() >= 4 ? std::optional(sitting.zonesOpened[3]) : std::nullopt;
  // The pace within the first hours is taken from the single sitting, and the rows in days, the
  // idle visits and the money from the daily run. Bounds of 0 and 0 mean that one visit without a
  // purchase is enough to miss.
  const Aim aims[] = {
      {"first caretaker, minutes", In(kMinute, sitting.firstCaretaker), 2, 5},
      {"zone 4, minutes", In(kMinute, zone4), 0, 10},
      {"first fame point, minutes", In(kMinute, sitting.firstFamePoint), 30, 90},
      {"all zones, days", In(kDay, daily.allZones), 3, 10},
      {"last milestone, days", In(kDay, daily.lastMilestone), 30, 120},
      {"visits with nothing to buy", static_cast<double>(std::ranges::count(daily.purchases, 0)), 0, 0},
      {"money earned", daily.moneyEarned, 0, RandomUtility::MAX_ALLOWED_INC},
  };
  // count_if calls Report for each row, so the whole table is printed; all_of would stop at the
  // first miss.
  return std::ranges::count_if(aims, Report) == std::ssize(aims) ? 0 : 1;
}

}  // namespace
}  // namespace fm

int main(int argc, char** argv) try {
  CLI::App program("Plays Fallowmere with a simulated player, and reports its pace.", "fallowmere-simulate");
  fm::PlayOptions options;
  // Equal to the upper bound of the last milestone's aim. A run of 20 days could not meet that
  // aim, whose lower bound is 30.
  int days = 120;
  bool diary = false;
  program.add_option("--seed", options.seed, "Decides the game's chances; 1 by default")->type_name("N");
  program.add_option("--days", days, "Gives up after this many days; 120 by default")->type_name("N");
  program.add_flag("--crystals", options.spendsCrystals, "Spends crystals on profit boosters and memento slots");
  program.add_flag("--diary", diary, "Prints a line for each day");
  // Returns from main by itself after --help or a bad option, so nothing is simulated then.
  CLI11_PARSE(program, argc, argv);
  return fm::Simulate(options, days, diary);
} catch (const std::exception& error) {
  std::fprintf(stderr, "fallowmere-simulate: %s\n", error.what());
  return 1;
}
