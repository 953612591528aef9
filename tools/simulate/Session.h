// A new game on a virtual clock: the real control layer, services and sandbox behind a blank screen. Only one exists at
// a time, and its data folder is a temporary one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace fm {

class CommandController;
class Engine;
class Main;
class VirtualClock;

class Session {
 public:
  // Returns with the game ready to play.
  explicit Session(std::uint64_t seed);
  ~Session();

  CommandController& Controller() const;
  // Runs one frame, of at most Engine::kMaxFrameTime.
  void Advance(float seconds);
  // Pauses the game, moves the clock and resumes.
  void Away(double seconds);

 private:
  struct ScratchFolder {
    ScratchFolder();
    ~ScratchFolder();
    std::string path;
  };

  void AwaitReady();

  ScratchFolder folder_;
  std::shared_ptr<VirtualClock> clock_;
  std::unique_ptr<Engine> engine_;
  Handle<Main> main_;
};

}  // namespace fm
