// SKETCH: only what SpawnManager calls. The real class replaces this file.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class PrestigePanel final : public Presenter {
 public:
  void Init(CommandController& controller) { Attach(controller); }
  void DoReset() {}
};

}  // namespace fm
