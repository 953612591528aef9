// A bar that is filled to a value. Most only show progress; an interactable one follows the pointer.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "engine/scene/Pointer.h"

namespace fm {

class Slider final : public Component, public PressListener, public DragListener {
 public:
  float Value() const { return value_; }
  // Keeps the value between 0 and the maximum.
  void SetValue(float value);
  float MaxValue() const { return maxValue_; }
  void SetMaxValue(float maxValue);
  // From 0 to 1.
  float Fraction() const { return maxValue_ > 0 ? value_ / maxValue_ : 0; }

  // The node that spans the whole bar, and is drawn as wide as the value.
  void SetFill(Node& fill);
  void SetInteractable(bool interactable) { GetNode().blocksPointer = interactable; }

  void OnPointerDown(const PointerEvent& event) override { Follow(event); }
  bool AcceptsDrag(const PointerEvent&) const override { return GetNode().blocksPointer; }
  void OnDrag(const PointerEvent& event) override { Follow(event); }

  // Raised when the player moves it, not by SetValue.
  Event<float> onValueChanged;

 private:
  void ShowValue();
  void Follow(const PointerEvent& event);

  Handle<Node> fill_;
  float value_ = 0;
  float maxValue_ = 1;
};

}  // namespace fm
