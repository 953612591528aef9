// SKETCH: only what SpawnManager calls. The real class replaces this file.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class OfflineEarningPopUp final : public PopUp {
 public:
  void Init(CommandController& controller) {
    InitPopUp(controller, "OfflineEarningPopUp");
    GetNode().SetActive(false);
  }
  void Show() {}
  void RefreshText() override {}
};

}  // namespace fm
