// The version and the smoothed frame time, written over the game's upper left. It takes no taps.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace fm {

class Profiler final : public Component {
 public:
  void SetVersion(std::string v) { version = std::move(v); }
  void ToggleVersion() { isShow = !isShow; }
  // Empty while the overlay is off, or the game paused.
  std::string Text() const;

  void OnFrame(float seconds) override { deltaTime += (seconds - deltaTime) * 0.1f; }
  void Draw(Painter& painter) override;

 private:
  std::string version = "0.0.1";
  float deltaTime = 0;
  bool isShow = true;
};

}  // namespace fm
