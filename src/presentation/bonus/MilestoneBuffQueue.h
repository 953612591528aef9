// SKETCH: only what SpawnManager calls. The real class replaces this file.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class MilestoneBuffQueue final : public Presenter {
 public:
  void Init(CommandController& controller) { Attach(controller); }
  void DoUpdate(float) {}
  void Enqueue(int, int, int) {}
};

}  // namespace fm
