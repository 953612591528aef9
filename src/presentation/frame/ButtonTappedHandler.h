// Moves what stands on a button down with its face while it is pressed.
#pragma once

#include "engine/resources/TemplateFields.h"
#include "engine/ui/Button.h"

namespace fm {

class ButtonTappedHandler final : public Component, public PressListener {
 public:
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;

  float xDelta = 0;
  float yDelta = -10;
  TEMPLATE_FIELDS(xDelta, yDelta)

 private:
  struct RtVec {
    Handle<Node> rt;
    Vec2 vec;
  };

  // The children, and where they rest.
  std::vector<RtVec> Rts;
};

}  // namespace fm
