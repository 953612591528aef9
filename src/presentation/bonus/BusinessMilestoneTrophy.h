// SKETCH: only what SpawnManager calls. The real class replaces this file.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class BusinessMilestoneTrophy final : public Presenter {
 public:
  void Init() {}
};

}  // namespace fm
