/*
 * Keeps a value within 0 and a maximum and shows it as the fill's width; pointer input goes
 * through Follow, which raises the event only on a real change.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

namespace fm {

void Slider::SetValue(float value) {
  // NaN fails the comparison and becomes 0.
  value_ = value > 0 ? std::min(value, maxValue_) : 0;
  ShowValue();
}

void Slider::SetMaxValue(float maxValue) {
  maxValue_ = maxValue > 0 ? std::min(maxValue, 3e38f) : 0;
  SetValue(value_);
}

void Slider::SetFill(Node& fill) {
  fill_ = fill;
  ShowValue();
}

void Slider::ShowValue() {
  if (fill_) fill_->shownWidth = Fraction();
}

void Slider::Follow(const PointerEvent& event) {
  const Rect rect = GetNode().LocalRect();
  if (!GetNode().blocksPointer || rect.Size().x <= 0) return;
  const float before = value_;
  SetValue((GetNode().ToLocal(event.position).x - rect.min.x) / rect.Size().x * maxValue_);
  if (value_ != before) onValueChanged.Invoke(value_);
}

}  // namespace fm
