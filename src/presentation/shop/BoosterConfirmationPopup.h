// SKETCH: only what SpawnManager calls. The real class replaces this file.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class BoosterConfirmationPopup final : public PopUp {
 public:
  void Init(CommandController& controller) {
    InitPopUp(controller, "BoosterConfirmationPopup");
    GetNode().SetActive(false);
  }
  void Show(BoosterType) {}
  void RefreshText() override {}
};

}  // namespace fm
