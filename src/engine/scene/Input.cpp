/*
 * Turns pointer and key events into calls on the listener components of nodes. A press goes to the
 * nearest node with a press listener at or above the one hit; moving far enough hands it over to a
 * drag, after which it can no longer become a click. Targets are kept in handles, so one that is
 * destroyed meanwhile reads as null. Touches gather in `arriving_` until BeginFrame publishes
 * them.
 */
#include "engine/scene/Input.h"

#include "engine/Engine.h"
#include "engine/scene/Scene.h"

namespace fm {
namespace {

// How far a press must move to become a drag, as a fraction of the screen's width.
constexpr float kDragThreshold = 0.02f;

// By index, since a listener may add components.
template <class Listener, class Notice>
void Tell(Node* node, Notice notice) {
  for (std::size_t i = 0; node && i < node->Components().size(); ++i) {
    if (auto* listener = dynamic_cast<Listener*>(node->Components()[i].get())) notice(*listener);
  }
}

// The nearest component, from `node` upward, that is a drag listener and says yes.
template <class Question>
Component* AskUpward(Node* node, Question question) {
  // Asks the innermost node first and stops at the first yes. The components are iterated
  // directly, so unlike in Tell a question must not add any to the node.
  for (; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      auto* listener = dynamic_cast<DragListener*>(component.get());
      if (listener && question(*listener)) return component.get();
    }
  }
  return nullptr;
}

}  // namespace

Node* Input::PressTargetAt(Vec2 position) const {
  Node* node = scene_.HitTest(position);
  while (node && !node->GetComponent<PressListener>()) node = node->Parent();
  return node;
}

void Input::PointerDown(Vec2 position) {
  // A second press without a release ends the first as cancelled, so its listeners hear
  // OnPointerUp before the new press begins.
  if (down_) PointerCancel();
  down_ = true;
  event_ = {position, {}, position};
  arriving_.push_back({position, TouchPhase::Began});
  // Kept beside the press target because a drag is sought from the node hit, which may lie below
  // that target and have drag listeners in between.
  hit_ = scene_.HitTest(position);
  pressed_ = PressTargetAt(position);
  // Pressing the node that has the key focus keeps the focus; pressing elsewhere drops it.
  if (pressed_ != keyFocus_) SetKeyFocus(nullptr);
  Tell<PressListener>(pressed_, [&](PressListener& listener) { listener.OnPointerDown(event_); });
}

void Input::PointerMove(Vec2 position) {
  event_.delta = position - event_.position;
  event_.position = position;
  // The position is followed even while the pointer is up, but then no touch is recorded and no
  // listener is told.
  if (!down_ || event_.delta == Vec2{}) return;
  arriving_.push_back({position, TouchPhase::Moved});
  // Measured from where the press began, not from the last move. With a screen width of 1000, a
  // distance of 20 is still a press. While no listener accepts, each further move asks again.
  if (!dragged_ && (position - event_.pressPosition).Length() > kDragThreshold * Engine::Get().ScreenSize().x) {
    BeginDrag();
  }
  if (auto* listener = dynamic_cast<DragListener*>(dragged_.Get())) listener->OnDrag(event_);
}

void Input::BeginDrag() {
  dragged_ = AskUpward(hit_, [&](const DragListener& listener) { return listener.AcceptsDrag(event_); });
  if (!dragged_) return;
  // Clears the press target too, so the release that ends the drag is no click.
  ReleasePress();
  // The first step makes up for the distance that went into telling a drag from a tap.
  event_.delta = event_.position - event_.pressPosition;
  Tell<DragListener>(&dragged_->GetNode(), [&](DragListener& listener) { listener.OnBeginDrag(event_); });
}

void Input::PointerUp(Vec2 position) {
  if (!down_) return;
  // The last stretch counts as a move first, so it can still turn the press into a drag.
  PointerMove(position);
  down_ = false;
  arriving_.push_back({position, TouchPhase::Ended});
  // Decided before ReleasePress forgets the target. A click needs the release to lead to the same
  // node as the press.
  Node* clicked = pressed_ && PressTargetAt(position) == pressed_ ? pressed_.Get() : nullptr;
  ReleasePress();
  EndDrag();
  if (clicked && clicked->GetComponent<KeyListener>()) SetKeyFocus(clicked);
  Tell<PressListener>(clicked, [&](PressListener& listener) { listener.OnPointerClick(event_); });
}

void Input::PointerCancel() {
  if (!std::exchange(down_, false)) return;
  arriving_.push_back({event_.position, TouchPhase::Canceled});
  ReleasePress();
  EndDrag();
}

void Input::ReleasePress() {
  // The target is cleared before its listeners are told, so a listener that ends the press again
  // does not cause a second OnPointerUp.
  Tell<PressListener>(std::exchange(pressed_, nullptr), [&](PressListener& listener) { listener.OnPointerUp(event_); });
}

void Input::EndDrag() {
  if (auto* listener = dynamic_cast<DragListener*>(std::exchange(dragged_, nullptr).Get())) listener->OnEndDrag(event_);
}

void Input::Wheel(Vec2 position, float notches) {
  // The question does the scrolling itself: a listener that returns false from OnWheel passes the
  // notches on to the next one up.
  AskUpward(scene_.HitTest(position), [&](DragListener& listener) { return listener.OnWheel(notches); });
}

void Input::SetKeyFocus(Node* node) {
  if (node == keyFocus_) return;
  // The new focus is already in place when the old node hears that it lost it.
  Tell<KeyListener>(std::exchange(keyFocus_, node), [](KeyListener& listener) { listener.OnKeyFocus(false); });
  Tell<KeyListener>(node, [](KeyListener& listener) { listener.OnKeyFocus(true); });
}

void Input::TypeText(std::string_view text) {
  Tell<KeyListener>(keyFocus_, [&](KeyListener& listener) { listener.OnTextInput(text); });
}

void Input::PressKey(EditKey key) {
  Tell<KeyListener>(keyFocus_, [&](KeyListener& listener) { listener.OnEditKey(key); });
  // The listener handles Enter while it still has the focus, then loses it.
  if (key == EditKey::Enter) SetKeyFocus(nullptr);
}

// For one call per frame, as each replaces the touches of the one before. A held pointer without
// events yields a single Stationary touch, so the list is not empty during a press.
void Input::BeginFrame() {
  touches_.swap(arriving_);
  arriving_.clear();
  if (down_ && touches_.empty()) touches_.push_back({event_.position, TouchPhase::Stationary});
}

}  // namespace fm
