// The one pointer: a finger, or the mouse with its left button.
#pragma once

#include "engine/core/Geometry.h"

namespace fm {

struct PointerEvent {
  // World coordinates.
  Vec2 position;
  Vec2 delta;
  Vec2 pressPosition;
};

// Mixed into a component. A press goes to the listeners of the nearest node, from the one hit upward, that has any.
class PressListener {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  // Follows every OnPointerDown, also when a drag takes the press over.
  virtual void OnPointerUp(const PointerEvent&) {}
  // Released over the pressed node, without having become a drag.
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~PressListener() = default;
};

// Mixed into a component. A press that moves far enough goes to the nearest listener, from the node hit upward, that
// accepts it.
class DragListener {
 public:
  virtual bool AcceptsDrag(const PointerEvent&) const { return true; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  // Positive notches are the wheel turning away from the player. False passes them on upward.
  virtual bool OnWheel(float /*notches*/) { return false; }

 protected:
  ~DragListener() = default;
};

enum class EditKey { Backspace, Enter };

// Mixed into a component. It hears the keyboard from a click on its node until the next press elsewhere.
class KeyListener {
 public:
  virtual void OnKeyFocus(bool focused) = 0;
  virtual void OnTextInput(std::string_view text) = 0;
  virtual void OnEditKey(EditKey key) = 0;

 protected:
  ~KeyListener() = default;
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  Vec2 position;
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace fm
