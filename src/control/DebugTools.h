// What Main knows of the debug build's DebugManager.
#pragma once

namespace fm {

class Main;

class DebugTools {
 public:
  virtual ~DebugTools() = default;

  // Once, at the very end of start-up.
  virtual void OnGameReady(Main& main) = 0;
};

}  // namespace fm
