#include "stress/KillRun.h"

#include <sys/mman.h>
#include <sys/wait.h>

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "control/CommandController.h"
#include "control/Main.h"
#include "control/commands/CommandPackage.h"
#include "engine/core/Files.h"
#include "engine/core/Numeric.h"
#include "engine/text/Format.h"
#include "services/hub/GameSupport.h"
#include "services/store/IAPHandler.h"
#include "stress/Jobs.h"
#include "stress/WatchedGame.h"

namespace fm {
namespace {

// Far more than the store's ledger, which holds the sales not yet confirmed.
constexpr std::uint64_t kMostLedgerBytes = 16 << 20;

using WallClock = std::chrono::steady_clock;

NAMED_ENUM(Phase, Starting, Saving, Resuming, Buying);

constexpr Phase kTargets[] = {Phase::Starting, Phase::Saving, Phase::Saving, Phase::Resuming,
                              Phase::Buying,   Phase::Buying, Phase::Buying, Phase::Buying};
constexpr auto kPack = static_cast<IAPType>(0);
// Longer than the store's tick, which grants what has been paid for.
constexpr double kGrantSeconds = 1.1;
constexpr double kSecondsBetweenVictims = 1000;

// What the victim has done so far, in memory that outlives it.
struct Testimony {
  void Enter(Phase next) {
    const WallClock::time_point now = WallClock::now();
    if (next != Phase::Starting) lengths[static_cast<std::size_t>(phase.load())] = now - entered;
    entered = now;
    phase = next;
  }
  WallClock::duration LengthOf(Phase of) const { return lengths[static_cast<std::size_t>(of)]; }

  std::atomic<Phase> phase = Phase::Starting;
  WallClock::time_point entered;
  std::array<std::atomic<WallClock::duration>, 4> lengths{};
  // The first zone's level in the last save that has returned.
  std::atomic<double> savedLevel = 0;
};

std::shared_ptr<Testimony> SharedTestimony() {
  void* memory = mmap(nullptr, sizeof(Testimony), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw FatalError("no memory could be shared");
  return {std::construct_at(static_cast<Testimony*>(memory)), [](Testimony* held) { munmap(held, sizeof(Testimony)); }};
}

BusinessData& FirstZone(const WatchedGame& game) {
  return *game.cc().World().businessDatas.front();
}

IAPHandler& Store(const WatchedGame& game) {
  return *game.GetMain().gameSupport->iapHandler;
}

[[noreturn]] void SaveAndBuyForEver(const GameOptions& options, double time, Testimony& testimony) {
  Findings unheard;
  WatchedGame game(options, unheard, time);
  game->Ready();
  game->Wait(kGrantSeconds);
  for (;;) {
    testimony.Enter(Phase::Saving);
    ++FirstZone(game).levelNumber;
    game->Pause();
    testimony.savedLevel = FirstZone(game).levelNumber;
    testimony.Enter(Phase::Resuming);
    game->Resume();

    testimony.Enter(Phase::Buying);
    Store(game).PurchaseIAP(kPack);
    game->Tap("Sandbox Dialog/confirmButton");
    game->Wait(kGrantSeconds);
  }
}

class Killer {
 public:
  Killer(std::string dataDir, int seed) : dataDir_(std::move(dataDir)), random_(seed) {}

  void KillOne();
  void Audit();

  Findings findings;

 private:
  // False when the victim has died by itself.
  bool AwaitMoment(int victim);
  Json Ledger(const std::string& dataDir) const;

  std::string dataDir_;
  RandomSource random_;
  std::shared_ptr<Testimony> testimony_ = SharedTestimony();
  double time_ = WatchedGame::kPlayTime;
};

void Killer::KillOne() {
  testimony_->Enter(Phase::Starting);
  time_ += kSecondsBetweenVictims;
  const GameOptions options{.dataDir = dataDir_, .seed = random_.Next()};
  const int victim = StartProcess([&] { SaveAndBuyForEver(options, time_, *testimony_); });

  if (!AwaitMoment(victim)) return findings.Fault("a victim died before it was killed");
  kill(victim, SIGKILL);
  int status = 0;
  waitpid(victim, &status, 0);
  if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) findings.Fault("a victim died before it was killed");

  findings.Count("kills");
  findings.Count("kills while " + EnumName(testimony_->phase.load()));
  findings.Count("kills inside a database transaction", Files::Exists(dataDir_ + "/prefs.db-journal"));
  findings.Count("kills with a purchase paid and not confirmed", !Ledger(dataDir_)["unconfirmed"].Items().empty());
}

// The delay is drawn over the length that the chosen phase last had, so that all of it is hit on any machine.
bool Killer::AwaitMoment(int victim) {
  const Phase target = kTargets[random_.Int(0, std::size(kTargets))];
  while (testimony_->phase != target || testimony_->LengthOf(target) == WallClock::duration::zero()) {
    if (waitpid(victim, nullptr, WNOHANG) != 0) return false;
    // A start that has been missed, or never timed, does not come again.
    if (target == Phase::Starting && testimony_->phase != target) return true;
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  std::this_thread::sleep_for(testimony_->LengthOf(target) * random_.Float(0, 1));
  return true;
}

Json Killer::Ledger(const std::string& dataDir) const {
  return Json::Parse(Files::Read(dataDir + "/sandbox/store.json", kMostLedgerBytes).value_or("{}")).value_or(Json());
}

// On a copy, so that the next victim still has the recovery to do, and may be killed in it.
void Killer::Audit() {
  const std::string copy = dataDir_ + "-audit";
  std::filesystem::remove_all(copy);
  std::filesystem::copy(dataDir_, copy, std::filesystem::copy_options::recursive);
  WatchedGame game({.dataDir = copy, .seed = 1}, findings, time_ + kSecondsBetweenVictims / 2);
  game->Ready();
  game->Wait(2 * kGrantSeconds);

  const double level = FirstZone(game).levelNumber;
  if (level < testimony_->savedLevel) {
    findings.Fault(Format("level {0} was saved, and {1} came back", testimony_->savedLevel.load(), level));
  }
  const Json ledger = Ledger(copy);
  const std::int64_t sales = ledger["saleCount"].AsInteger();
  const PackageData& pack = *CommandPackage::GetPackageData(game.cc(), Store(game).iapItems[0]->config.packageId);
  const std::int64_t due = game.cc().World().wc->extraConfig.initialCrystal + sales * pack.GetTotalCrystalReward();
  const std::int64_t held =
      game.cc().player.currentCrystal - SaturatingCast<std::int64_t>(game.cc().World().crystalMission);
  if (held != due) findings.Fault(Format("{0} sales make {1} crystals, and the player has {2}", sales, due, held));
  if (!ledger["unconfirmed"].Items().empty()) findings.Fault("a purchase stays unconfirmed");
  findings.Count("purchases", sales - findings.CountOf("purchases"));
}

}  // namespace

Findings RunKills(const std::string& dataDir, int seed, int kills) {
  Killer killer(dataDir, seed);
  for (int i = 0; i < kills; ++i) {
    killer.KillOne();
    killer.Audit();
  }
  return killer.findings;
}

}  // namespace fm
