// SKETCH: only what SpawnManager calls. The real class replaces this file.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class TutorialPopUp final : public PopUp {
 public:
  void Init(CommandController& controller) {
    InitPopUp(controller, "TutorialPopUp");
    GetNode().SetActive(false);
  }
  void Show(int) {}
  void RefreshText() override {}
};

}  // namespace fm
