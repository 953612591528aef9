// SKETCH: only what SpawnManager calls. The real class replaces this file.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class CraftFameItemWarningPopUp final : public PopUp {
 public:
  void Init(CommandController& controller) {
    InitPopUp(controller, "CraftFameItemWarningPopUp");
    GetNode().SetActive(false);
  }
  void Show(double, double, Action, Action) {}
  void RefreshText() override {}
};

}  // namespace fm
