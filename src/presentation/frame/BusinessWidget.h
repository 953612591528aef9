// SKETCH: only what SpawnManager calls. The real class replaces this file.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class BusinessWidget final : public Presenter {
 public:
  void Init(CommandController&, int) {}
  void DoUpdate() {}
  void DoReset() {}
  void UpdateFeedButton() {}
  void CheckCaretakerExisted() {}
};

}  // namespace fm
