// What Main knows of the debug build's DebugManager.
#pragma once

namespace fm {

class Main;

class DebugTools {
 public:
  // The top-level node that holds all that the tools put on screen.
  static constexpr const char* kCanvasName = "Debug Canvas";

  virtual ~DebugTools() = default;

  // Once, at the very end of start-up.
  virtual void OnGameReady(Main& main) = 0;
};

}  // namespace fm
