/*
 * Keeps the node tree: who owns whom, which nodes are active, and where they lie. Each parent owns
 * its children, and top-level nodes hang below a root node of the scene that Parent does not
 * reveal. Local rectangles are cached and checked against a counter in the scene, which a change
 * of size, anchors, pivot or place in the tree raises. Positions and world transforms are worked
 * out anew on each call.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scene.h"

namespace fm {

SceneObject::SceneObject() = default;

void SceneObject::Expire() {
  // Shared by all that expired before any handle was made to them.
  static const auto expired = std::make_shared<bool>(false);
  if (alive_) {
    *alive_ = false;
  } else {
    // No handle exists yet, so no flag needs clearing. Taking the shared false one makes a handle
    // created from now on empty from the start.
    alive_ = expired;
  }
}

const std::shared_ptr<bool>& SceneObject::Alive() const {
  if (!alive_) alive_ = std::make_shared<bool>(true);
  return alive_;
}

SceneObject::~SceneObject() {
  // For objects that were not expired first. Handles share ownership of the flag, so they may
  // outlive the object and still read it.
  if (alive_) *alive_ = false;
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return Engine::Get().GetScene().Routines().Start(GetNode(), std::move(routine));
}

Node& Node::Create(std::string name) {
  return Engine::Get().GetScene().Root().CreateChild(std::move(name));
}

Node::Node(Scene& scene, Node* parent, std::string name)
    : scene_(scene),
      parent_(parent),
      name_(std::move(name)),
      activeInHierarchy_(!parent || parent->activeInHierarchy_) {}

Node::~Node() = default;

// Children are allocated one by one, so the reference stays valid when later siblings make the
// list grow.
Node& Node::CreateChild(std::string name) {
  scene_.InvalidateLayout();
  return *children_.emplace_back(std::make_unique<Node>(scene_, this, std::move(name)));
}

// Only queues the node: when this returns, it is still in the tree and handles to it still work.
void Node::Destroy() {
  scene_.doomed_.emplace_back(this);
}

// Empties the handles to the whole subtree without destroying any of it.
void Node::ExpireTree() {
  Expire();
  for (const auto& component : components_) component->Expire();
  for (const auto& child : children_) child->ExpireTree();
}

bool Node::HasAlias(std::string_view name) const {
  return std::ranges::find(aliases_, name) != aliases_.end();
}

std::string Node::Path() const {
  return Parent() ? parent_->Path() + "/" + name_ : name_;
}

void Node::SetActive(bool active) {
  if (active == activeSelf_) return;
  activeSelf_ = active;
  RefreshActive();
}

// Stops where the effective state stays the same, because the children depend on nothing else
// here. Switching a child below an inactive parent therefore changes only its own flag. Needs a
// parent, so it is not for the scene's root.
void Node::RefreshActive() {
  const bool active = activeSelf_ && parent_->activeInHierarchy_;
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  scene_.InvalidateLayout();
  scene_.mayStart_ |= active;
  for (const auto& child : children_) child->RefreshActive();
}

Node* Node::Parent() const {
  return parent_ && parent_->parent_ ? parent_ : nullptr;
}

// Hands over ownership but leaves `parent_` as it was. The caller must put the node back into a
// list, and SetSiblingIndex relies on the old parent still being there.
std::unique_ptr<Node> Node::Detach() {
  const auto place = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  parent_->children_.erase(place);
  scene_.InvalidateLayout();
  ReshapeScene();
  return self;
}

void Node::SetParent(Node* parent, bool keepWorldPosition) {
  if (!parent) parent = &scene_.Root();
  // Starts at the new parent itself, so this catches both the node and its descendants. Without it
  // the node would end up owning itself.
  for (const Node* ancestor = parent; ancestor; ancestor = ancestor->parent_) {
    if (ancestor == this) Panic("a node cannot be moved below itself");
  }
  // Read while the old parent still determines it.
  const Vec2 position = WorldPosition();
  parent->children_.push_back(Detach());
  // Changed only after Detach, which looks for the node in the old parent's list. With the same
  // parent the node just becomes the last child.
  const bool moved = std::exchange(parent_, parent) != parent;
  if (keepWorldPosition && moved) SetWorldPosition(position);
  RefreshActive();
}

int Node::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  std::unique_ptr<Node> self = Detach();
  // The index counts the siblings without this node. Moving a in a, b, c to 1 gives b, a, c; an
  // index of 9 is clamped to 2 and gives b, c, a.
  parent_->children_.insert(parent_->children_.begin() + std::clamp(index, 0, parent_->ChildCount()), std::move(self));
}

void Node::SetAsLastSibling() {
  SetSiblingIndex(parent_->ChildCount());
}

// Depth first, by name and not by alias: a match deep below the first child wins over the second
// child itself. The node does not find itself.
Node* Node::Find(std::string_view name) const {
  for (const auto& child : children_) {
    if (Node* found = child->name_ == name ? child.get() : child->Find(name)) return found;
  }
  return nullptr;
}

Component& Node::Attach(std::unique_ptr<Component> component, Notices notices) {
  // Set before Enlist, so that the scene can already reach the node through the component.
  component->node_ = this;
  scene_.Enlist(*component, notices);
  return *components_.emplace_back(std::move(component));
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  // Moving both anchors by the same amount leaves the stretch between them unchanged, so the
  // layout stands, but cached rectangles still go stale.
  if (max - min != anchorMax_ - anchorMin_) scene_.InvalidateLayout();
  if (min != anchorMin_ || max != anchorMax_) ReshapeScene();
  anchorMin_ = min;
  anchorMax_ = max;
}

void Node::SetSizeDelta(Vec2 size) {
  if (size != sizeDelta_) {
    scene_.InvalidateLayout();
    ReshapeScene();
  }
  sizeDelta_ = size;
}

void Node::SetPivot(Vec2 pivot) {
  if (pivot != pivot_) ReshapeScene();
  pivot_ = pivot;
}

void Node::SetWidth(float width) {
  // The width is the parent's share between the anchors plus the delta. With a parent 400 wide and
  // anchors at 0.25 and 0.75 the share is 200, so a width of 250 needs a delta of 50.
  SetSizeDelta({width - ParentRect().Size().x * (anchorMax_.x - anchorMin_.x), sizeDelta_.y});
}

void Node::SetHeight(float height) {
  SetSizeDelta({sizeDelta_.x, height - ParentRect().Size().y * (anchorMax_.y - anchorMin_.y)});
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
  // Must come first, as the position is worked out from the new delta. Offsets 10 and 110 with a
  // pivot of 0.5 give a delta of 100 and a position of 60.
  SetSizeDelta(max - min);
  anchoredPosition_ = min + sizeDelta_ * pivot_;
}

void Node::ReshapeScene() {
  // Makes the cached rectangles of all the scene's nodes stale at once; each is worked out again
  // when next asked for.
  ++scene_.shape_;
}

Rect Node::ParentRect() const {
  return parent_ ? parent_->LocalRect() : Rect{};
}

Rect Node::LocalRect() const {
  if (rectShape_ != scene_.shape_) {
    // With both anchors on one point the parent's size has no share in the rectangle, so the
    // parent is not asked and the walk up ends here.
    rect_ = RectWithin(anchorMin_ == anchorMax_ ? Rect{} : ParentRect());
    rectShape_ = scene_.shape_;
  }
  return rect_;
}

Vec2 Node::LocalPosition() const {
  return AnchorPoint(ParentRect()) + anchoredPosition_;
}

void Node::SetLocalPosition(Vec2 position) {
  // Does not count as a change of shape, since a move leaves the cached local rectangles as they
  // are.
  anchoredPosition_ = position - AnchorPoint(ParentRect());
}

Transform Node::LocalToWorld() const {
  return parent_ ? parent_->LocalToWorld() * TransformWithin(ParentRect()) : Transform{};
}

void Node::SetWorldPosition(Vec2 position) {
  // If the parent's transform has no inverse, as with a scale of zero, the node stays where it is.
  if (const auto toParent = parent_->LocalToWorld().Inverse()) SetLocalPosition(toParent->Apply(position));
}

Vec2 Node::ToLocal(Vec2 worldPoint) const {
  const std::optional<Transform> inverse = LocalToWorld().Inverse();
  return inverse ? inverse->Apply(worldPoint) : Vec2{};
}

}  // namespace fm
