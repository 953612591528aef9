// SKETCH: only what SpawnManager calls. The real class replaces this file.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class BuyCrystalPanel final : public Presenter {
 public:
  void Init(CommandController& controller) { Attach(controller); }
  void Show() {}
  Handle<Node> scrollContent;
  TEMPLATE_FIELDS(scrollContent)
};

}  // namespace fm
