// SKETCH: only what SpawnManager calls. The real class replaces this file.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class FrenzyModePopUp final : public PopUp {
 public:
  void Init(CommandController& controller) {
    InitPopUp(controller, "FrenzyModePopUp");
    GetNode().SetActive(false);
  }
  void Show() {}
  void Hide() {}
  void DoUpdate() {}
  void RefreshText() override {}
};

}  // namespace fm
