// SKETCH: only what SpawnManager calls. The real class replaces this file.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class Visitor final : public Presenter {
 public:
  void Init(CommandController&, int) {}
};

}  // namespace fm
