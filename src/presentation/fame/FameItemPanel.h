// SKETCH: only what SpawnManager calls. The real class replaces this file.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class FameItemPanel final : public Presenter {
 public:
  void Init(CommandController& controller) { Attach(controller); }
  void RefreshText() {}
  void UpdateSelectionInformation(int) {}
  void DoHardReset() {}
  Handle<Node> Grid;
  TEMPLATE_FIELDS(Grid)
};

}  // namespace fm
