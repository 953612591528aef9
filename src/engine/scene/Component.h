// Behaviour attached to a node.
#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace fm {

class Node;
class Painter;
class TemplateBinder;

class Component : public SceneObject {
 public:
  virtual ~Component() = default;

  // Not yet available in the constructor.
  Node& GetNode() const { return *node_; }

  // Runs the routine up to its first wait at once. It goes on while the node is hidden, and ends with the node.
  RoutineHandle StartRoutine(Routine routine);

  // Fills fields from the template that the node was made from; TEMPLATE_FIELDS writes it.
  virtual void Bind(TemplateBinder&) {}

  // Once, as soon as the component is attached and bound, whether or not the node is active.
  virtual void OnAwake() {}
  // Once, before the first frame or fixed step in which the node is active.
  virtual void OnStart() {}
  // While the node is active. Only components that override them pay for them.
  virtual void OnFixedStep(float /*seconds*/) {}
  virtual void OnFrame(float /*seconds*/) {}
  virtual void OnEndOfFrame() {}

  // These reach every component, in scene order.
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnResize() {}
  virtual void OnQuit() {}

  // A string message to this component's node; see Engine::PostMessage.
  virtual void OnMessage(std::string_view /*receiver*/, const std::string& /*text*/) {}

  // Layout runs before drawing and hit testing: first every Measure from the leaves up, where a node may take the size
  // of its content, then every Arrange from the root down, where it may place its children.
  virtual void Measure() {}
  virtual void Arrange() {}
  virtual void Draw(Painter&) {}

 private:
  friend class Node;

  Node* node_ = nullptr;
};

}  // namespace fm
