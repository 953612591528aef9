// The whole game behind the driver, on a data folder of its own, for flows that are played by taps. A test fails when
// the game logs an error.
#pragma once

#include <gtest/gtest.h>

#include "control/CommandController.h"
#include "drive/Driver.h"
#include "support/TestEngine.h"

namespace fm {

class SpawnManager;

class PlayTest : public testing::Test {
 protected:
  PlayTest();
  ~PlayTest() override;

  // Starts the game and waits until it is ready. Unless `tutorial` is set, every tutorial step counts as seen.
  void Start();
  // Quits as closing the window does, and starts again that much later.
  void Restart(double secondsAway = 0);

  CommandController& cc() const;
  PlayerWorldData& World() const { return cc().World(); }
  SpawnManager& Spawner() const;

  // Shortcuts to a later game, through the controller and the commands.
  void GiveMoney(double amount);
  // Takes the first `count` zones to at least `level`, and leaves the money as it was.
  void OpenZones(int count, int level = 1);
  // Puts a newly hired caretaker in charge of the zone, for nothing.
  void StaffZone(int businessId);
  // Sits through the reward video that has just been asked for.
  void WatchVideo();

  // Fails the test for every visible label that overflows, or shows a key name, a placeholder or a raw tag. When the
  // environment variable FALLOWMERE_SHOTS names a folder, it also writes <name>.png there. The debug tools are left
  // out.
  void Shot(const std::string& name);

  TempFolder dataFolder;
  GameOptions options;
  bool tutorial = false;
  std::vector<std::string> errors;

 private:
  LogHook logHook_;
  double startTime_ = TestEngine::kStartTime;

 protected:
  std::unique_ptr<Driver> game;
};

}  // namespace fm
