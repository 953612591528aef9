// The tree of nodes, and the walks over it: notices, layout, drawing and hit testing.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace fm {

class Canvas;
class RoutineRunner;
class TweenRunner;

class Scene {
 public:
  Scene();
  ~Scene();

  // The nameless parent of the top-level nodes. It has no size, and stands at the world's origin.
  Node& Root() const { return *root_; }
  Node* FindTopLevel(std::string_view name) const;

  // Brings the positions and sizes that layouts decide up to date. It is cheap when nothing has changed.
  void UpdateLayout();
  void InvalidateLayout() { layoutValid_ = false; }
  void FitCanvases();
  // The frontmost node that catches the pointer at a world position.
  Node* HitTest(Vec2 position);
  void Draw(Painter& painter);

  void FixedStep(float seconds);
  void Frame(float seconds);
  void Broadcast(const std::function<void(Component&)>& notice);
  // Destroys every node, routine and tween at once.
  void Clear();

  RoutineRunner& Routines() const { return *routines_; }
  TweenRunner& RunningTweens() const { return *tweens_; }

 private:
  friend class Node;
  using Listeners = std::vector<Handle<Component>>;

  void Enlist(Component& component, Node::Notices notices);
  void StartNewComponents();
  void DestroyDoomed();
  std::vector<Canvas*> CanvasesBackToFront() const;
  void Measure(Node& node);
  void Arrange(Node& node);
  void Draw(Node& node, Painter& painter);
  Node* HitTest(Node& node, const Rect& parentRect, const Transform& parentToWorld, Vec2 position);

  std::unique_ptr<RoutineRunner> routines_;
  std::unique_ptr<TweenRunner> tweens_;
  std::unique_ptr<Node> root_;
  Listeners unstarted_;
  Listeners fixedStep_;
  Listeners frame_;
  Listeners endOfFrame_;
  std::vector<Handle<Node>> doomed_;
  // Goes up whenever a node's size, anchors, pivot or parent change, which is what its rectangle depends on. A node
  // keeps its rectangle for as long as this stays where it was.
  std::uint64_t shape_ = 1;
  bool layoutValid_ = true;
  bool mayStart_ = false;
};

}  // namespace fm
