// SKETCH: only what SpawnManager calls. The real class replaces this file.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class BottomHudButtonCover final : public Presenter {
 public:
  void Init(CommandController&, BottomPanelButtonOrder) {}
  void UpdateTimer(float, std::int64_t) {}
  void SetInactiveOrNoTimerState() {}
};

}  // namespace fm
