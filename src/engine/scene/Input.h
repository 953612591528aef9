// Takes the platform's pointer and key events, and hands them to the nodes that they are meant for.
#pragma once

#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Pointer.h"

namespace fm {

class Component;
class Node;
class Scene;

class Input {
 public:
  explicit Input(Scene& scene) : scene_(scene) {}

  // Positions are world coordinates; see Engine::WindowToWorld.
  void PointerDown(Vec2 position);
  void PointerMove(Vec2 position);
  void PointerUp(Vec2 position);
  // Ends a press without a click.
  void PointerCancel();
  void Wheel(Vec2 position, float notches);
  void TypeText(std::string_view text);
  void PressKey(EditKey key);

  Vec2 PointerPosition() const { return event_.position; }
  // What the pointer did since the frame before, oldest first.
  const std::vector<Touch>& Touches() const { return touches_; }
  // The node that a press there would go to, if any.
  Node* PressTargetAt(Vec2 position) const;

  void BeginFrame();

 private:
  void BeginDrag();
  void ReleasePress();
  void EndDrag();
  void SetKeyFocus(Node* node);

  Scene& scene_;
  bool down_ = false;
  PointerEvent event_;
  Handle<Node> hit_;
  Handle<Node> pressed_;
  Handle<Node> keyFocus_;
  Handle<Component> dragged_;
  std::vector<Touch> arriving_;
  std::vector<Touch> touches_;
};

}  // namespace fm
