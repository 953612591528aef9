// SKETCH: only what SpawnManager calls. The real class replaces this file.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class CaretakerPopup final : public PopUp {
 public:
  void Init(CommandController& controller) {
    InitPopUp(controller, "CaretakerPopup");
    GetNode().SetActive(false);
  }
  void Show(int) {}
  void DoUpdate() {}
  void RefreshList() {}
  void RefreshText() override {}
  Handle<Node> ScrollContent;
  Handle<Node> SpecialScrollContent;
  TEMPLATE_FIELDS(ScrollContent, SpecialScrollContent)
};

}  // namespace fm
