// SKETCH: only what SpawnManager calls. The real class replaces this file.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class LanguagePopUp final : public PopUp {
 public:
  void Init(CommandController& controller) {
    InitPopUp(controller, "LanguagePopUp");
    GetNode().SetActive(false);
  }
  void Show() {}
  void RefreshText() override {}
  Handle<Node> widgetTransform;
  TEMPLATE_FIELDS(widgetTransform)
};

}  // namespace fm
