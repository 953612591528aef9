// Turns each frame's touches into calls on listeners, whatever lies under the finger.
#pragma once

#include <vector>

#include "engine/core/Enum.h"
#include "engine/scene/Pointer.h"

namespace fm {

NAMED_ENUM(InputEvent, OnClick, OnDoubleClick, OnHold, OnStartDrag, OnStopDrag, OnMoveDrag);
NAMED_ENUM(GestureEvent, OnPinchGesture, OnSwipeGesture, OnDragGesture);

// Coordinates are screen pixels.
class InputListener {
 public:
  virtual void OnClick(Vec2 coordinate) = 0;
  virtual void OnDoubleClick(Vec2 coordinate) = 0;
  virtual void OnHold(Vec2 coordinate) = 0;
  virtual void OnStartDrag(Vec2 coordinate) = 0;
  virtual void OnMoveDrag(Vec2 coordinate) = 0;
  virtual void OnStopDrag(Vec2 coordinate) = 0;

 protected:
  ~InputListener() = default;
};

// Deltas are fractions of the screen's width and height.
class GestureListener {
 public:
  virtual void OnPinchGesture(Vec2 centre, float value) = 0;
  virtual void OnSwipeGesture(Vec2 delta) = 0;
  virtual void OnDragGesture(Vec2 delta) = 0;

 protected:
  ~GestureListener() = default;
};

class InputManager {
 public:
  void Init() {}
  void Update();
  // The same for a mouse's left button, which also holds while it moves. Update does not use it.
  void HandleMouse();

  // Listeners are never removed, so they must last for the run.
  void RegisterInputListener(InputListener& listener);
  void RegisterGestureListener(GestureListener& listener);

 private:
  void Dispatch(TouchPhase phase, Vec2 position);

  std::vector<InputListener*> inputListeners;
  std::vector<GestureListener*> gestureListeners;
  // The start and the end are fractions of the screen; the middle is in pixels.
  Vec2 startPoint;
  Vec2 midPoint;
  Vec2 endPoint;
};

}  // namespace fm
