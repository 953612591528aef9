/*
 * Runs the node tree through each frame and answers what lies under a point. Components join
 * listener lists by the notices they override, and a frame starts new ones, notifies them, steps
 * routines and tweens, settles the layout and ends by destroying doomed nodes. Drawing and hit
 * testing bring the layout up to date first, then walk the canvases in opposite directions,
 * carrying the parent's rectangle and transform down the tree.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <span>

#include "engine/draw/Painter.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/TweenRunner.h"
#include "engine/ui/Canvas.h"

namespace fm {
namespace {

// By index, since a notice may add components. Those get theirs from the next round on.
template <class Notice>
void NotifyActive(const std::vector<Handle<Component>>& listeners, Notice notice) {
  for (std::size_t i = 0, count = listeners.size(); i < count; ++i) {
    // The handle is read afresh for each component, because an earlier notice may have destroyed
    // or deactivated it.
    Component* component = listeners[i];
    if (component && component->GetNode().ActiveInHierarchy()) notice(*component);
  }
}

void Collect(const Node& node, std::vector<Handle<Component>>& components) {
  for (const auto& component : node.Components()) components.emplace_back(*component);
  for (int i = 0; i < node.ChildCount(); ++i) Collect(node.Child(i), components);
}

}  // namespace

Scene::Scene()
    : routines_(std::make_unique<RoutineRunner>()),
      tweens_(std::make_unique<TweenRunner>()),
      root_(std::make_unique<Node>(*this, nullptr, "")) {}

Scene::~Scene() = default;

void Scene::Clear() {
  routines_->Clear();
  tweens_->Clear();
  for (const auto& node : root_->children_) node->ExpireTree();
  // Newest first, as later objects were built on earlier ones.
  while (!root_->children_.empty()) root_->children_.back()->Detach();
}

Node* Scene::FindTopLevel(std::string_view name) const {
  const auto found = std::ranges::find(root_->children_, name, &Node::Name);
  return found == root_->children_.end() ? nullptr : found->get();
}

void Scene::Enlist(Component& component, Node::Notices notices) {
  if (notices.start) unstarted_.emplace_back(component);
  if (notices.fixedStep) fixedStep_.emplace_back(component);
  if (notices.frame) frame_.emplace_back(component);
  if (notices.endOfFrame) endOfFrame_.emplace_back(component);
  // The flag lets StartNewComponents return at once when nothing was added, which matters because
  // it is called before every single notice.
  mayStart_ |= notices.start;
  InvalidateLayout();
}

void Scene::StartNewComponents() {
  while (std::exchange(mayStart_, false)) {
    // The size is read again each time, so a component that an OnStart adds is started in this
    // same pass. It also sets the flag, which costs one more round that finds nothing left to do.
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
      Component* component = unstarted_[i];
      // An inactive component keeps its entry and is looked at again in a later pass.
      if (!component || !component->GetNode().ActiveInHierarchy()) continue;
      // Cleared before the call, so that OnStart comes only once even if it leads back into this
      // method. Erasing waits until after the loop to keep the indices steady.
      unstarted_[i] = nullptr;
      component->OnStart();
    }
    std::erase(unstarted_, nullptr);
  }
}

void Scene::FixedStep(float seconds) {
  StartNewComponents();
  NotifyActive(fixedStep_, [&](Component& component) {
    StartNewComponents();
    component.OnFixedStep(seconds);
  });
}

void Scene::Frame(float seconds) {
  StartNewComponents();
  NotifyActive(frame_, [&](Component& component) {
    // An earlier notice may have added or activated components, and these must have had OnStart
    // before the next one hears OnFrame.
    StartNewComponents();
    component.OnFrame(seconds);
  });
  routines_->Step(RoutineRunner::Phase::Frame);
  tweens_->Step(seconds);
  StartNewComponents();
  // Comes after everything that moves or resizes nodes in the frame, so that end-of-frame
  // listeners and routines see settled rectangles.
  UpdateLayout();
  NotifyActive(endOfFrame_, [](Component& component) { component.OnEndOfFrame(); });
  routines_->Step(RoutineRunner::Phase::EndOfFrame);
  DestroyDoomed();
}

void Scene::Broadcast(const std::function<void(Component&)>& notice) {
  // Handles to the whole tree are gathered first, inactive nodes included, so the notice may
  // change the tree without upsetting the walk.
  Listeners components;
  Collect(*root_, components);
  for (const Handle<Component>& component : components) {
    if (component) notice(*component);
  }
}

void Scene::DestroyDoomed() {
  if (doomed_.empty()) return;
  // The list is swapped out before the loop, so a node doomed during the destruction goes into the
  // fresh list and waits for the next call.
  for (const Handle<Node>& doomed : std::exchange(doomed_, {})) {
    // Empty when the node has already gone, for instance along with a doomed ancestor.
    if (Node* node = doomed) {
      node->ExpireTree();
      node->Detach();
    }
  }
  for (Listeners* listeners : {&unstarted_, &fixedStep_, &frame_, &endOfFrame_}) std::erase(*listeners, nullptr);
}

void Scene::UpdateLayout() {
  // Arranging can change a width, and with it the height of a wrapped text, so it may take a few rounds to settle.
  constexpr int kMaxRounds = 4;
  // The flag is set before the round, so an InvalidateLayout from within Measure or Arrange brings
  // another round. After the fourth round it is left as it stands, and a layout still unsettled
  // goes on at the next call.
  for (int round = 0; round < kMaxRounds && !std::exchange(layoutValid_, true); ++round) {
    Measure(*root_);
    Arrange(*root_);
  }
}

// Children come before their parent, so that a parent can build its size on theirs. Arrange goes
// the other way, as a child's place depends on its parent's.
void Scene::Measure(Node& node) {
  for (const auto& child : node.children_) {
    if (child->activeSelf_) Measure(*child);
  }
  for (const auto& component : node.components_) component->Measure();
}

void Scene::Arrange(Node& node) {
  for (const auto& component : node.components_) component->Arrange();
  for (const auto& child : node.children_) {
    if (child->activeSelf_) Arrange(*child);
  }
}

std::vector<Canvas*> Scene::CanvasesBackToFront() const {
  std::vector<Canvas*> canvases;
  for (const auto& node : root_->children_) {
    if (!node->activeSelf_) continue;
    if (Canvas* canvas = node->GetComponent<Canvas>()) canvases.push_back(canvas);
  }
  // Stability keeps sibling order among equals: orders 1, 0, 1 become the second canvas, then the
  // first, then the third.
  std::ranges::stable_sort(canvases, {}, &Canvas::sortingOrder);
  return canvases;
}

void Scene::FitCanvases() {
  for (const auto& node : root_->children_) {
    if (Canvas* canvas = node->GetComponent<Canvas>()) canvas->Fit();
  }
}

void Scene::Draw(Painter& painter) {
  UpdateLayout();
  const std::vector<Canvas*> canvases = CanvasesBackToFront();
  std::size_t first = 0;
  for (std::size_t i = 0; i < canvases.size(); ++i) {
    // Ends at the frontmost opaque canvas, and those behind it are not drawn. With four canvases
    // of which 0 and 2 are opaque, drawing begins at 2; with none opaque, it begins at 0.
    if (canvases[i]->opaque) first = i;
  }
  for (Canvas* canvas : std::span(canvases).subspan(first)) {
    painter.canvasScale = canvas->GetNode().LocalScale().x;
    Draw(canvas->GetNode(), painter);
  }
}

void Scene::Draw(Node& node, Painter& painter) {
  if (!node.activeSelf_ || node.opacity <= 0) return;
  const Painter::Place parent = painter.place;
  Painter::Place& place = painter.place;
  place.rect = node.RectWithin(parent.rect);
  place.toPixels = parent.toPixels * node.TransformWithin(parent.rect);
  // Only the right edge moves. A rectangle from 10 to 110 with a shownWidth of 0.25 ends at 35,
  // and the children are placed within that narrower one.
  place.rect.max.x = Lerp(place.rect.max.x, place.rect.min.x, 1 - node.shownWidth);
  place.opacity *= node.opacity;

  // Whole rows of a list are skipped here; what sticks out of a row by less than the margin is still drawn.
  constexpr float kRowMargin = 120;
  // A row is a grandchild of a clipping node. The first parent always exists, since drawing starts
  // at the canvases below the root, but the second is null for a canvas itself.
  const bool isListRow = node.parent_->parent_ && node.parent_->parent_->clipsChildren;
  if (!isListRow || painter.IsVisible(place.rect.Grown(kRowMargin))) {
    for (const auto& component : node.components_) component->Draw(painter);
    // Set after the node's own components have drawn, so it limits only the children.
    if (node.clipsChildren) painter.ClipToRect();
    for (const auto& child : node.children_) Draw(*child, painter);
  }
  // Gives the next sibling the parent's rectangle, transform and opacity again.
  place = parent;
}

Node* Scene::HitTest(Vec2 position) {
  UpdateLayout();
  const std::vector<Canvas*> canvases = CanvasesBackToFront();
  // Front to back, the reverse of drawing, so that the first hit is the one on top.
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    Node& node = (*canvas)->GetNode();
    if (!node.WorldRect().Contains(position)) continue;
    if (Node* hit = HitTest(node, {}, {}, position)) return hit;
  }
  return nullptr;
}

Node* Scene::HitTest(Node& node, const Rect& parentRect, const Transform& parentToWorld, Vec2 position) {
  if (!node.activeSelf_ || node.ignoresPointer) return nullptr;
  const Rect rect = node.RectWithin(parentRect);
  const Transform toWorld = parentToWorld * node.TransformWithin(parentRect);
  const auto inside = [&] {
    const std::optional<Transform> toLocal = toWorld.Inverse();
    // Without an inverse there is no local point to test, and the node counts as not hit.
    return toLocal && rect.Contains(toLocal->Apply(position));
  };
  if (node.clipsChildren && !inside()) return nullptr;
  // Children are tried before the node, and the last sibling first, because they are drawn over
  // it. Unless the node clips, a child that sticks out of its rectangle can still be hit.
  for (auto child = node.children_.rbegin(); child != node.children_.rend(); ++child) {
    if (Node* hit = HitTest(**child, rect, toWorld, position)) return hit;
  }
  return node.blocksPointer && inside() ? &node : nullptr;
}

}  // namespace fm
