// SKETCH: only what SpawnManager calls. The real class replaces this file.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class PrestigeAdConfirmationPopUp final : public PopUp {
 public:
  void Init(CommandController& controller) {
    InitPopUp(controller, "PrestigeAdConfirmationPopUp");
    GetNode().SetActive(false);
  }
  void Show(bool) {}
  void RefreshText() override {}
};

}  // namespace fm
