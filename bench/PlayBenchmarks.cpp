#include <fcntl.h>
#include <unistd.h>

#include "bench/SavedPark.h"
#include "bench/Suite.h"
#include "bench/Timing.h"
#include "control/CommandController.h"
#include "control/Main.h"
#include "control/commands/CommandSaveLoad.h"
#include "desktop/system/SqlitePreferences.h"
#include "drive/Aim.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Label.h"
#include "model/Parameter.h"
#include "support/Allocations.h"

namespace fm {
namespace {

// Changes when any label below the node does, shown or not.
std::size_t HashOfTexts(const Node& node) {
  const Label* label = node.GetComponent<Label>();
  std::size_t hash = label ? std::hash<std::string>()(label->GetText()) : 0;
  for (int i = 0; i < node.ChildCount(); ++i) hash = hash * 31 + HashOfTexts(node.Child(i));
  return hash;
}

struct StepScene {
  const char* name;
  MultiplierType multiplier;
  // What is tapped first, if anything.
  const char* button = nullptr;
};

constexpr StepScene kStepScenes[] = {
    {"park", MultiplierType::One},
    {"buying Max", MultiplierType::Max},
    {"caretakers open", MultiplierType::One, "Business Widget 0/caretakerExistButton"},
};

// An iteration is the mean of a second's steps, each followed by the rest of its frame. The floor is the zones'
// production alone.
Figures FixedStep(benchmark::State& state, const StepScene& stepScene) {
  constexpr int kSteps = 50;
  const SavedPark park;
  const std::unique_ptr<Driver> driver = park.Drive();
  CommandController& cc = ControllerOf(driver->GetGame());
  while (cc.cMultiplierType() != stepScene.multiplier) cc.ClickChangeMultiplier();
  if (stepScene.button) driver->Tap(stepScene.button);
  Scene& scene = driver->GetEngine().GetScene();

  Samples steps, production;
  double quietSteps = 0, allocatingSteps = 0;
  for (auto _ : state) {
    double seconds = 0;
    for (int step = 0; step < kSteps; ++step) {
      driver->GetClock().now += Engine::kFixedStep;
      const std::size_t texts = HashOfTexts(scene.Root());
      // The save every 30 seconds of play writes the park's record, which is bound to allocate. It restarts the play
      // time from its own moment, and is measured apart.
      const std::int64_t playStart = cc.World().playStartTimestamp;
      const int allocations =
          CountAllocations([&] { seconds += Time(kWallClock, [&] { scene.FixedStep(Engine::kFixedStep); }); });
      if (HashOfTexts(scene.Root()) == texts && cc.World().playStartTimestamp == playStart) {
        ++quietSteps;
        allocatingSteps += allocations > 0;
      }
      scene.Frame(Engine::kFixedStep);
    }
    state.SetIterationTime(steps.Add(seconds / kSteps));
    production.Add(Time(kWallClock, [&] {
      for (const auto& zone : cc.World().businessDatas) {
        benchmark::DoNotOptimize(zone->UpdateTimerCollectMoney(Engine::kFixedStep));
      }
    }));
  }
  return {{Format("a fixed step, {0}", stepScene.name), "us", steps.Median() * 1e6, production.Median() * 1e6,
           Target::Under(20)},
          {Format("  of {0} that change no text, those that allocate", quietSteps),
           "steps",
           allocatingSteps,
           {},
           Target::Zero()}};
}

// From the finger on the button to the new layout. The floor is the calculation of the buffs alone.
Figures Buying(benchmark::State& state) {
  const SavedPark park;
  const std::unique_ptr<Driver> driver = park.Drive();
  CommandController& cc = ControllerOf(driver->GetGame());
  Engine& engine = driver->GetEngine();
  const auto& zones = cc.World().businessDatas;
  Samples buying, buffs;
  std::size_t turn = 0;
  for (auto _ : state) {
    const BusinessData& zone = *zones[turn++ % zones.size()];
    const double level = zone.levelNumber;
    cc.TriggerMoneyChanged(cc.BuyBusinessPriceById(zone.id));
    const Aim aim = AimTap(driver->Require(Format("Business Widget {0}/statusUpgradeButton", zone.idx)));
    if (!aim.point) throw DriveError("the upgrade button is " + aim.obstacle);

    state.SetIterationTime(buying.Add(Time(kThreadClock, [&] {
      engine.GetInput().PointerDown(*aim.point);
      engine.GetInput().PointerUp(*aim.point);
      engine.GetScene().UpdateLayout();
    })));
    if (zone.levelNumber != level + 1) throw DriveError("the tap did not buy one level");
    buffs.Add(Time(kThreadClock, [&] { cc.World().buffCalculator.CalculateAndApplyBoost(cc); }));
    driver->Wait(0.2);
  }
  return {{"buying a level", "ms", buying.Median() * 1e3, buffs.Median() * 1e3, Target::Under(0.5)}};
}

void WriteAndSync(const std::string& path, const std::string& bytes) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const bool flushed = file >= 0 && write(file, bytes.data(), bytes.size()) == std::ssize(bytes) && fsync(file) == 0;
  close(file);
  if (!flushed) throw FatalError(path + " cannot be written");
}

// Two floors, for the same bytes in the same folder: a flush of preferences that hold nothing else, and one write and
// one fsync to a plain file, which unlike the other two would not survive being interrupted.
Figures Saving(benchmark::State& state) {
  const SavedPark park;
  const std::unique_ptr<Driver> driver = park.Drive();
  SqlitePreferences bare(park.Folder() + "/bare");
  Samples saving, flushing, syncing;
  std::string records;
  for (auto _ : state) {
    driver->Wait(1);
    state.SetIterationTime(saving.Add(Time(kWallClock, [&] { driver->GetGame().GetMain().Save(); })));
    const Preferences& prefs = driver->GetEngine().Prefs();
    records = prefs.GetString(CommandSaveLoad::PLAYER_PREF_KEY) + prefs.GetString(Parameter::USERDATA_KEY) +
              prefs.GetString(Parameter::TRACKINGDATA_KEY);
    bare.SetString("records", records);
    flushing.Add(Time(kWallClock, [&] {
      if (!bare.Flush()) throw FatalError("the bare flush failed");
    }));
    syncing.Add(Time(kWallClock, [&] { WriteAndSync(bare.Folder() + "/plain", records); }));
  }
  const double save = saving.Median() * 1e3;
  return {{Format("a durable save of {0} kB, against a bare flush", records.size() / 1000), "ms", save,
           flushing.Median() * 1e3, Target::TimesFloor(3)},
          {"  against one write and fsync", "ms", save, syncing.Median() * 1e3, Target::TimesFloor(3)}};
}

// The player record alone, as it is flushed every 30 seconds of play. It runs inside a fixed step, and must leave
// nearly all of that frame to the rest. The floor is a flush of the same bytes into otherwise empty preferences.
Figures PeriodicSaving(benchmark::State& state) {
  const SavedPark park;
  const std::unique_ptr<Driver> driver = park.Drive();
  CommandController& cc = ControllerOf(driver->GetGame());
  SqlitePreferences bare(park.Folder() + "/bare");
  Samples saving, flushing;
  std::string record;
  for (auto _ : state) {
    driver->Wait(1);
    state.SetIterationTime(saving.Add(Time(kWallClock, [&] { CommandSaveLoad::SaveLocal(cc); })));
    record = driver->GetEngine().Prefs().GetString(CommandSaveLoad::PLAYER_PREF_KEY);
    bare.SetString("record", record);
    flushing.Add(Time(kWallClock, [&] {
      if (!bare.Flush()) throw FatalError("the bare flush failed");
    }));
  }
  return {{Format("the save every 30 s of play, of {0} kB", record.size() / 1000), "ms", saving.Median() * 1e3,
           flushing.Median() * 1e3, Target::Under(4)}};
}

// From the resume notice until the absence is reconciled.
double ReturnAfter(Driver& driver, double seconds) {
  driver.Pause();
  driver.Wait(seconds);
  const double cost = Time(kThreadClock, [&] {
    driver.Resume();
    driver.Ready();
  });
  driver.Wait(1);
  constexpr const char* kCollect = "Offline Earning Pop Up/collectButton";
  if (driver.Shown(kCollect)) driver.Tap(kCollect);
  return cost;
}

Figures Returning(benchmark::State& state) {
  const SavedPark park;
  const std::unique_ptr<Driver> driver = park.Drive();
  Samples month, minute;
  for (auto _ : state) {
    minute.Add(ReturnAfter(*driver, 60));
    state.SetIterationTime(month.Add(ReturnAfter(*driver, 30 * 24 * 3600)));
  }
  return {{"returning after 30 days", "ms", month.Median() * 1e3, minute.Median() * 1e3, Target::TimesFloor(1.2)}};
}

}  // namespace

void AddPlayBenchmarks(Suite& suite) {
  for (const StepScene& scene : kStepScenes) {
    suite.Add(Format("FixedStep/{0}", scene.name), 21,
              [&scene](benchmark::State& state) { return FixedStep(state, scene); });
  }
  suite.Add("Buying", 121, Buying);
  suite.Add("Saving", 101, Saving);
  suite.Add("PeriodicSaving", 101, PeriodicSaving);
  suite.Add("Returning", 51, Returning);
}

}  // namespace fm
