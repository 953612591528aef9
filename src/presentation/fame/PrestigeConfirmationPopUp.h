// SKETCH: only what SpawnManager calls. The real class replaces this file.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class PrestigeConfirmationPopUp final : public PopUp {
 public:
  void Init(CommandController& controller) {
    InitPopUp(controller, "PrestigeConfirmationPopUp");
    GetNode().SetActive(false);
  }
  void Show() {}
  void DoReset() {}
  void RefreshText() override {}
};

}  // namespace fm
