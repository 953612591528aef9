// SKETCH: only what SpawnManager calls. The real class replaces this file.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class FrenzyLateNotifPopUp final : public PopUp {
 public:
  void Init(CommandController& controller) {
    InitPopUp(controller, "FrenzyLateNotifPopUp");
    GetNode().SetActive(false);
  }
  void RefreshText() override {}
};

}  // namespace fm
