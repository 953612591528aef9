// A window onto taller content, which is its first child: dragged, flung, or turned with the wheel.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "engine/scene/Pointer.h"

namespace fm {

class ScrollView final : public Component, public DragListener {
 public:
  Node& Content() const { return GetNode().Child(0); }

  // How far the content's top edge is above the view's, from 0 to MaxOffset.
  float Offset() const;
  float MaxOffset() const;
  void ScrollTo(float offset);
  // Scrolls as little as will show a descendant whole.
  void ScrollIntoView(const Node& target);

  void OnAwake() override;
  void OnFrame(float seconds) override;
  void Arrange() override { Place(Offset()); }
  bool AcceptsDrag(const PointerEvent& event) const override;
  void OnBeginDrag(const PointerEvent&) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { dragging_ = false; }
  bool OnWheel(float notches) override;

  // The position as fractions: y is 1 at the top and 0 at the bottom.
  Event<Vec2> onValueChanged;

 private:
  void Place(float offset);

  // Canvas units a second.
  float velocity_ = 0;
  float lastOffset_ = 0;
  bool dragging_ = false;
};

}  // namespace fm
