// SKETCH: only what SpawnManager calls. The real class replaces this file.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class ZoneContent final : public Presenter {
 public:
  void Init(CommandController&, Vec2, int) {}
};

}  // namespace fm
