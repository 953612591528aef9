// SKETCH: only what SpawnManager calls. The real class replaces this file.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class FameItemRerollOfferPopUp final : public PopUp {
 public:
  void Init(CommandController& controller) {
    InitPopUp(controller, "FameItemRerollOfferPopUp");
    GetNode().SetActive(false);
  }
  void Show(int, std::shared_ptr<FameItemData>) {}
  void RefreshText() override {}
};

}  // namespace fm
