// SKETCH: only what SpawnManager calls. The real class replaces this file.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class PowerUpShopPage final : public Page {
 public:
  void Init(CommandController& controller) {
    Attach(controller);
    GetNode().SetActive(false);
  }
  void RefreshText() override {}
  Handle<Node> widgetTransform;
  Handle<Node> widgetTransformSpecial;
  EventManager OnPageShown;
  EventManager OnPageClosed;
  TEMPLATE_FIELDS(widgetTransform, widgetTransformSpecial)
};

}  // namespace fm
