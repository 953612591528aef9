// SKETCH: only what SpawnManager calls. The real class replaces this file.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class FlyingItemRewardPopUp final : public PopUp {
 public:
  void Init(CommandController& controller) {
    InitPopUp(controller, "FlyingItemRewardPopUp");
    GetNode().SetActive(false);
  }
  void Show() {}
  void Hide() {}
  void RefreshText() override {}
};

}  // namespace fm
