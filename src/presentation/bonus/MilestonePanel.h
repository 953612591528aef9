// SKETCH: only what SpawnManager calls. The real class replaces this file.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class MilestonePanel final : public Presenter {
 public:
  void Init(CommandController& controller) { Attach(controller); }
  Handle<Node> content;
  TEMPLATE_FIELDS(content)
};

}  // namespace fm
