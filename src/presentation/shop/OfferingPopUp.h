// SKETCH: only what SpawnManager calls. The real class replaces this file.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class OfferingPopUp final : public PopUp {
 public:
  void Init(CommandController& controller) {
    InitPopUp(controller, "OfferingPopUp");
    GetNode().SetActive(false);
  }
  void Show(const PackageData&) {}
  void RefreshText() override {}
};

}  // namespace fm
