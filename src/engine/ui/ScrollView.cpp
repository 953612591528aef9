/*
 * Scrolls by moving the content node; the offset is always computed from the two rectangles, not
 * stored. Drags, the wheel, glides and layout all end in Place, which clamps. OnFrame measures the
 * speed during a drag, glides after it, and alone raises onValueChanged.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"

namespace fm {
namespace {

// The share of a fling's speed that is left after one second.
constexpr float kGlide = 0.06f;
// The decay never reaches zero by itself, so slower glides are stopped.
constexpr float kSlowestGlide = 12;
constexpr float kWheelStep = 130;

void UpdateLayout() {
  Engine::Get().GetScene().UpdateLayout();
}

}  // namespace

void ScrollView::OnAwake() {
  GetNode().blocksPointer = true;
  GetNode().clipsChildren = true;
}

float ScrollView::Offset() const {
  return Content().LocalPosition().y + Content().LocalRect().max.y - GetNode().LocalRect().max.y;
}

float ScrollView::MaxOffset() const {
  return std::max(0.0f, Content().Size().y - GetNode().Size().y);
}

// Leaves the layout update to its callers, since Arrange calls it too.
void ScrollView::Place(float offset) {
  const float shift = std::clamp(offset, 0.0f, MaxOffset()) - Offset();
  if (std::abs(shift) > 0.001f) Content().SetAnchoredPosition(Content().AnchoredPosition() + Vec2{0, shift});
}

void ScrollView::ScrollTo(float offset) {
  UpdateLayout();
  velocity_ = 0;
  Place(offset);
}

void ScrollView::ScrollIntoView(const Node& target) {
  UpdateLayout();
  const Rect view = GetNode().LocalRect();
  const Rect bounds = target.WorldRect();
  const float above = GetNode().ToLocal(bounds.max).y - view.max.y;
  const float below = view.min.y - GetNode().ToLocal(bounds.min).y;
  // A top edge 20 above the view turns offset 50 into 30.
  ScrollTo(Offset() + (above > 0 ? -above : std::max(0.0f, below)));
}

void ScrollView::OnFrame(float seconds) {
  UpdateLayout();
  if (dragging_) {
    // Smooths the speed; frames of 0.05 seconds or longer replace it outright.
    if (seconds > 0) velocity_ = Lerp(velocity_, (Offset() - lastOffset_) / seconds, std::min(1.0f, seconds * 20));
  } else {
    // The power makes the decay independent of frame rate: 1000 falls to 60 in a second.
    velocity_ *= std::abs(velocity_) < kSlowestGlide ? 0 : std::pow(kGlide, seconds);
    Place(Offset() + velocity_ * seconds);
  }
  const float offset = Offset();
  if (std::exchange(lastOffset_, offset) == offset) return;
  onValueChanged.Invoke({0, MaxOffset() > 0 ? 1 - offset / MaxOffset() : 1});
}

bool ScrollView::AcceptsDrag(const PointerEvent&) const {
  return MaxOffset() > 0;
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
  dragging_ = true;
  velocity_ = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  // Converting both points brings the movement into the view's own units.
  Place(Offset() + GetNode().ToLocal(event.position).y - GetNode().ToLocal(event.position - event.delta).y);
}

bool ScrollView::OnWheel(float notches) {
  ScrollTo(Offset() - notches * kWheelStep);
  return MaxOffset() > 0;
}

}  // namespace fm
