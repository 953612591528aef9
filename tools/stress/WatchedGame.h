// The game behind the driver, with the checks that every stress run makes. What they find goes into the findings.
#pragma once

#include "drive/Driver.h"
#include "engine/core/Log.h"
#include "stress/Findings.h"

namespace fm {

class CommandController;

class WatchedGame {
 public:
  // Noon on a day in 2027, UTC. The starting saves are made then, and the runs begin an hour later.
  static constexpr double kSaveTime = 1800014400;
  static constexpr double kPlayTime = kSaveTime + 3600;

  // Launches the game, without waiting for it. A line logged at `faultLevel` or above is a fault.
  WatchedGame(GameOptions options, Findings& findings, double startTime = kPlayTime,
              LogLevel faultLevel = LogLevel::Error);

  Driver* operator->() const { return driver_.get(); }
  Main& GetMain() const { return driver_->GetGame().GetMain(); }
  CommandController& cc() const;

  // False, and nothing happens, when a finger could not reach it.
  bool TryTap(std::string_view path);
  // Brings a lost connection back, and closes whatever covers the park by taps. A DriveError when it finds no way.
  void ReturnToPark();
  // Leaves for a moment, which saves. What was stored must load, and give the same text again.
  void CheckSave();
  // Quits and starts again; no progress may be lost by that.
  void CheckRestart();

 private:
  bool IsAtPark() const;
  bool TapWayOut();

  GameOptions options_;
  Findings& findings_;
  LogHook logHook_;
  std::unique_ptr<Driver> driver_;
};

}  // namespace fm
