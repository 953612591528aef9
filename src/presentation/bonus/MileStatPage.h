// SKETCH: only what SpawnManager calls. The real class replaces this file.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class MileStatPage final : public Page {
 public:
  void Init(CommandController& controller) {
    Attach(controller);
    GetNode().SetActive(false);
  }
  void RefreshText() override {}
};

}  // namespace fm
