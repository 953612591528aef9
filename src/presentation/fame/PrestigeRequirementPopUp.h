// SKETCH: only what SpawnManager calls. The real class replaces this file.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class PrestigeRequirementPopUp final : public PopUp {
 public:
  void Init(CommandController& controller) {
    InitPopUp(controller, "PrestigeRequirementPopUp");
    GetNode().SetActive(false);
  }
  void Show(double) {}
  void RefreshText() override {}
};

}  // namespace fm
