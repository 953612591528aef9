// SKETCH: only what SpawnManager calls. The real class replaces this file.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class CaretakerSelector final : public Presenter {
 public:
  void Init(CommandController&, bool) {}
  void Init_ForBooster(CommandController&, const std::shared_ptr<VipData>&) {}
};

}  // namespace fm
