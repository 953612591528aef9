/*
 * Lets a simulated player play a fresh session and notes when it first reaches each goal. In each
 * turn of a visit the player acts, the session runs for the length of the turn, and the world is
 * then compared with the notes. When the time runs out before the goal, the caller gets the
 * progress made so far.
 */
#include "simulate/Playthrough.h"

#include "control/CommandController.h"
#include "simulate/Session.h"
#include "simulate/SimulatedPlayer.h"

namespace fm {

namespace {

constexpr double kVisitSeconds = 600;
// From the start of one visit to the next: 8:00, 11:30, 15:00, 18:30 and 22:00.
constexpr double kHoursBetweenVisits[] = {3.5, 3.5, 3.5, 3.5, 10};

class Playthrough {
 public:
  explicit Playthrough(const PlayOptions& options)
      : session_(options.seed), player_(session_.Controller(), options.spendsCrystals) {}

  const PlayerWorldData& World() const { return session_.Controller().World(); }

  // Stops early, and answers true, once `goal` has been reached.
  bool Visit(double seconds, std::optional<double> Progress::*goal) {
    const int purchasesBefore = player_.Purchases();
    for (double left = seconds; left > 0; left -= SimulatedPlayer::kSecondsPerTurn) {
      player_.TakeTurn(left);
      // Split into two frames because Advance has an upper limit for one.
      for (int frame = 0; frame < 2; ++frame) session_.Advance(SimulatedPlayer::kSecondsPerTurn / 2);
      now_ += SimulatedPlayer::kSecondsPerTurn;
      TakeNotes();
      // Returns before the purchases are added, since those are listed for finished visits only.
      if (progress.*goal) return true;
    }
    progress.purchases.push_back(player_.Purchases() - purchasesBefore);
    return false;
  }

  void Away(double seconds) {
    session_.Away(seconds);
    now_ += seconds;
  }

  Progress progress;

 private:
  void TakeNotes() {
    const PlayerWorldData& world = World();
    // Only an empty time is filled, so a goal keeps its first time even if its condition stops
    // holding later.
    const auto note = [this](std::optional<double>& time, bool reached) {
      if (reached && !time) time = now_;
    };
    note(progress.firstCaretaker, world.vipList.numberOfVip() > 0);
    note(progress.allZones, world.minLevelAllBusiness > 0);
    // The second test catches a renovation made within this very turn, after which revenue may be
    // needed again.
    note(progress.firstFamePoint, world.RevenueNeededToPrestige() <= 0 || world.totalWorldRebirth > 0);
    note(progress.lastMilestone, world.sumMilestoneReached == world.milestoneMaxTotal);
    // After a loss of zones nothing is added until the old number is passed: with 3 noted and 1
    // owned, the next entry comes with the fourth zone.
    if (world.TotalBusinessOwned() > std::ssize(progress.zonesOpened)) progress.zonesOpened.push_back(now_);
    progress.moneyEarned = world.lifetimeWorldMoney;
  }

  // Must stay before the player, which is built from this session's controller.
  Session session_;
  SimulatedPlayer player_;
  double now_ = 0;
};

}  // namespace

Progress PlayOneSitting(const PlayOptions& options, double mostSeconds) {
  Playthrough game(options);
  game.Visit(mostSeconds, &Progress::firstFamePoint);
  return game.progress;
}

Progress PlayDaily(const PlayOptions& options, int mostDays,
                   const std::function<void(int day, const PlayerWorldData& world)>& onDayEnd) {
  Playthrough game(options);
  for (int day = 1; day <= mostDays; ++day) {
    for (const double hours : kHoursBetweenVisits) {
      if (game.Visit(kVisitSeconds, &Progress::lastMilestone)) return game.progress;
      // The hours run from start to start, so the visit is taken off: 3.5 hours are 12600 seconds,
      // which leaves 12000 away.
      game.Away(hours * 3600 - kVisitSeconds);
    }
    onDayEnd(day, game.World());
  }
  return game.progress;
}

}  // namespace fm
