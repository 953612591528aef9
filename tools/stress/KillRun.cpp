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
#include "desktop/system/SqlitePreferences.h"
#include "engine/Engine.h"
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
// Far more than any save the stress runs make.
constexpr std::uint64_t kMostSaveBytes = 64 << 20;

using WallClock = std::chrono::steady_clock;

// Rebuilding is the first moment of a start on a save that refuses writes, and Spoiling the making of such a save.
NAMED_ENUM(Phase, Starting, Saving, Resuming, Buying, Rebuilding, Spoiling);
using RebuildStep = SqlitePreferences::RebuildStep;

constexpr Phase kTargets[] = {Phase::Starting, Phase::Saving, Phase::Saving, Phase::Resuming,  Phase::Buying,
                              Phase::Buying,   Phase::Buying, Phase::Buying, Phase::Rebuilding};
struct Ending {
  RebuildStep step;
  const char* name;
};
constexpr Ending kRebuildEndings[] = {{RebuildStep::kCopyWritten, "once its new file was durable"},
                                      {RebuildStep::kOldSetAside, "once its old file was set aside"},
                                      {RebuildStep::kCopyInPlace, "once its new file was in place"}};
constexpr auto kPack = static_cast<IAPType>(0);
// Longer than the store's tick, which grants what has been paid for.
constexpr double kGrantSeconds = 1.1;
constexpr double kSecondsBetweenVictims = 1000;

// What the victim has done so far, in memory that outlives it.
struct Testimony {
  // For a new victim, whose last phase was cut short.
  void Begin(Phase first) {
    entered = WallClock::now();
    phase = first;
  }
  void Enter(Phase next) {
    const WallClock::time_point now = WallClock::now();
    lengths[static_cast<std::size_t>(phase.load())] = now - entered;
    entered = now;
    phase = next;
  }
  WallClock::duration LengthOf(Phase of) const { return lengths[static_cast<std::size_t>(of)]; }

  std::atomic<Phase> phase = Phase::Starting;
  WallClock::time_point entered;
  std::array<std::atomic<WallClock::duration>, 6> lengths{};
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

// The header's write version set past any that SQLite knows allows reading only.
void MakeUnwritable(const std::string& dataDir) {
  const std::string file = dataDir + "/prefs.db";
  std::string bytes = Files::Read(file, kMostSaveBytes).value_or("");
  if (bytes.size() > 18) Files::Write(file, bytes.replace(18, 1, 1, '\3'));
}

bool IsUnwritable(const std::string& dataDir) {
  const std::string bytes = Files::Read(dataDir + "/prefs.db", kMostSaveBytes).value_or("");
  return bytes.size() > 18 && bytes[18] == '\3';
}

// Where a victim that is to end itself in a rebuild does so; the copy of the process keeps it.
std::optional<RebuildStep> endAfter;

void EndAtChosenStep(RebuildStep step) {
  if (step == endAfter) raise(SIGKILL);
}

// What a start does first, on a save that refuses writes, again and again.
[[noreturn]] void RebuildForEver(const std::string& dataDir, Testimony& testimony) {
  for (;;) {
    MakeUnwritable(dataDir);
    testimony.Enter(Phase::Rebuilding);
    const SqlitePreferences prefs(dataDir, endAfter ? EndAtChosenStep : nullptr);
    testimony.Enter(Phase::Spoiling);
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
  bool AwaitMoment(int victim, Phase target);
  Json Ledger(const std::string& dataDir) const;

  std::string dataDir_;
  RandomSource random_;
  std::shared_ptr<Testimony> testimony_ = SharedTestimony();
  double time_ = WatchedGame::kPlayTime;
};

void Killer::KillOne() {
  Phase target = kTargets[random_.Int(0, std::size(kTargets))];
  // A park that has never been saved has nothing to rebuild.
  if (target == Phase::Rebuilding && !Files::Exists(dataDir_ + "/prefs.db")) target = Phase::Starting;
  const bool rebuilds = target == Phase::Rebuilding;
  // Half the rebuilds end themselves after one of their steps, the others are killed at a random moment.
  const Ending* ending = nullptr;
  if (rebuilds && random_.Int(0, 2) == 0) ending = &kRebuildEndings[random_.Int(0, std::size(kRebuildEndings))];
  endAfter = ending ? std::optional(ending->step) : std::nullopt;
  time_ += kSecondsBetweenVictims;
  const GameOptions options{.dataDir = dataDir_, .seed = random_.Next()};
  testimony_->Begin(rebuilds ? Phase::Spoiling : Phase::Starting);
  const int victim = StartProcess([&] {
    if (rebuilds) RebuildForEver(dataDir_, *testimony_);
    SaveAndBuyForEver(options, time_, *testimony_);
  });

  if (ending) {
    findings.Count(Format("rebuilds ended {0}", ending->name));
  } else if (!AwaitMoment(victim, target)) {
    return findings.Fault("a victim died before it was killed");
  } else {
    kill(victim, SIGKILL);
  }
  int status = 0;
  waitpid(victim, &status, 0);
  if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) findings.Fault("a victim died before it was killed");

  findings.Count("kills");
  findings.Count("kills while " + EnumName(testimony_->phase.load()));
  findings.Count("kills inside a database transaction", Files::Exists(dataDir_ + "/prefs.db-journal"));
  findings.Count("kills with a purchase paid and not confirmed", !Ledger(dataDir_)["unconfirmed"].Items().empty());
}

// The delay is drawn over the length that the chosen phase last had, so that all of it is hit on any machine.
bool Killer::AwaitMoment(int victim, Phase target) {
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
  // A save left unwritable, or with its old file set aside and the new one not yet in place, is rebuilt at this start,
  // which logs it. One made unwritable while a flush of its own was cut short is written again by the journal.
  const bool rebuilds = IsUnwritable(copy) || Files::Exists(copy + "/prefs.db.rebuilt");
  const bool setsAside = rebuilds && !Files::Exists(copy + "/prefs.db-journal");
  WatchedGame game({.dataDir = copy, .seed = 1}, findings, time_ + kSecondsBetweenVictims / 2,
                   rebuilds ? LogLevel::Exception : LogLevel::Error);
  if (const auto* prefs = dynamic_cast<const SqlitePreferences*>(&Engine::Get().Prefs()); setsAside && prefs) {
    if (prefs->SetAsideFile().empty()) findings.Fault("a save set aside in an interrupted rebuild goes unmentioned");
    findings.Count("audits of a save that a killed rebuild left");
  }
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
