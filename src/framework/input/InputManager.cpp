/*
 * Polls the engine's touches and turns each one's phase into calls on the registered listeners.
 * Input listeners receive positions in pixels, while gesture listeners receive differences as
 * fractions of the screen. The points stored at Began and Moved carry over to later phases, so a
 * drag or swipe is measured from what an earlier dispatch left behind.
 */
#include "framework/input/InputManager.h"

#include "engine/Engine.h"
#include "engine/scene/Input.h"
#include "framework/util/Util.h"

namespace fm {

namespace {

Vec2 AsScreenFraction(Vec2 pixels) {
  const Vec2 screen = Engine::Get().ScreenSize();
  return {pixels.x / screen.x, pixels.y / screen.y};
}

// Takes the list by value, since a listener may register another.
template <class Listener>
void Tell(std::vector<Listener*> listeners, void (Listener::*notice)(Vec2), Vec2 value) {
  for (Listener* listener : listeners) (listener->*notice)(value);
}

}  // namespace

void InputManager::Update() {
  for (const Touch& touch : Engine::Get().GetInput().Touches()) Dispatch(touch.phase, touch.position);
}

// A resting pointer is also sent as Moved, which gives a drag of zero when its position has not
// changed.
void InputManager::HandleMouse() {
  for (const Touch& touch : Engine::Get().GetInput().Touches()) {
    if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary) {
      Dispatch(TouchPhase::Moved, touch.position);
      Dispatch(TouchPhase::Stationary, touch.position);
    } else {
      Dispatch(touch.phase, touch.position);
    }
  }
}

void InputManager::RegisterInputListener(InputListener& listener) {
  Util::SafeAdd(inputListeners, &listener);
}

void InputManager::RegisterGestureListener(GestureListener& listener) {
  Util::SafeAdd(gestureListeners, &listener);
}

void InputManager::Dispatch(TouchPhase phase, Vec2 position) {
  switch (phase) {
    case TouchPhase::Began:
      startPoint = AsScreenFraction(position);
      midPoint = position;
      Tell(inputListeners, &InputListener::OnStartDrag, position);
      break;
    case TouchPhase::Moved: {
      // On a screen 750 wide, going from x = 100 to x = 175 gives 0.1. Since midPoint then moves
      // along, each delta covers one step, not the whole drag.
      const Vec2 delta = AsScreenFraction(position - midPoint);
      midPoint = position;
      Tell(gestureListeners, &GestureListener::OnDragGesture, delta);
      Tell(inputListeners, &InputListener::OnMoveDrag, position);
      break;
    }
    case TouchPhase::Stationary: Tell(inputListeners, &InputListener::OnHold, position); break;
    case TouchPhase::Ended:
      endPoint = AsScreenFraction(position);
      // Sent for short taps too, with a delta near zero, so a listener has to set its own
      // threshold.
      Tell(gestureListeners, &GestureListener::OnSwipeGesture, endPoint - startPoint);
      for (InputListener* listener : std::vector(inputListeners)) {
        // Each listener gets both calls before the next one hears anything, and the click comes
        // even after a long drag.
        listener->OnStopDrag(position);
        listener->OnClick(position);
      }
      break;
    case TouchPhase::Canceled: break;
  }
}

}  // namespace fm
