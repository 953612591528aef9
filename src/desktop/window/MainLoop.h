// Runs the engine in a window: the mouse is the finger, Escape the back button, and minimising the pause.
#pragma once

#include "engine/core/Base.h"

union SDL_Event;

namespace fm {

class Engine;
class SleepWatch;
class Window;

class MainLoop {
 public:
  // `clock` is the engine's.
  MainLoop(Engine& engine, Window& window, SleepWatch& clock, Action onBack)
      : engine_(engine), window_(window), clock_(clock), onBack_(std::move(onBack)) {}

  // Until the window is closed, SIGINT or SIGTERM arrives, or the game asks to end. The quit notice is the caller's.
  void Run();

 private:
  void Handle(const SDL_Event& event);
  void HandleWindow(int change);
  void HandleInput(const SDL_Event& event);
  void HandleKey(int key, bool repeated);

  Engine& engine_;
  Window& window_;
  SleepWatch& clock_;
  Action onBack_;
};

}  // namespace fm
