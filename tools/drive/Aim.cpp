#include "drive/Aim.h"

#include "engine/Engine.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace fm {
namespace {

bool IsWithin(const Node* node, const Node& ancestor) {
  while (node && node != &ancestor) node = node->Parent();
  return node != nullptr;
}

Node* HitAt(Vec2 point) {
  return Engine::Get().GetScene().HitTest(point);
}

// Tries the middle of what shows of the node, and then points round it, since a corner may be free.
Aim Search(const Node& node, const std::function<bool(Vec2)>& lands) {
  Engine::Get().GetScene().UpdateLayout();
  Rect shown = node.WorldRect().Intersection({{}, Engine::Get().ScreenSize()});
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    if (above->clipsChildren) shown = shown.Intersection(above->WorldRect());
  }
  if (!(shown.Size().x > 0 && shown.Size().y > 0)) return {.obstacle = "off the screen"};

  constexpr float kFractions[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};
  for (const float y : kFractions) {
    for (const float x : kFractions) {
      const Vec2 point = shown.min + shown.Size() * Vec2{x, y};
      if (lands(point)) return {.point = point};
    }
  }
  const Node* hit = HitAt(shown.Center());
  return {.obstacle = hit && !IsWithin(&node, *hit) ? "covered by " + hit->Path() : "not interactable"};
}

Aim SearchWithin(const Node& node) {
  return Search(node, [&](Vec2 point) { return IsWithin(HitAt(point), node); });
}

// The outer views first. A view that a finger could not reach stays where it is.
void Reveal(const Node& node) {
  for (const Node* inner = &node; inner->Parent(); inner = inner->Parent()) {
    ScrollView* view = inner->Parent()->GetComponent<ScrollView>();
    if (!view) continue;
    Reveal(view->GetNode());
    if (SearchWithin(view->GetNode()).point) view->ScrollIntoView(node);
    return;
  }
}

bool IsDisabled(const Node* node) {
  const Button* button = node ? node->GetComponent<Button>() : nullptr;
  return button && !button->IsInteractable();
}

}  // namespace

Aim AimTap(Node& node) {
  if (IsDisabled(&node)) return {.obstacle = "not interactable"};
  Reveal(node);
  const auto pressed = [](Vec2 point) { return Engine::Get().GetInput().PressTargetAt(point); };
  // A label stands for the button that it is on, and a plain group for whatever is inside it.
  const Component* listener = dynamic_cast<Component*>(node.GetComponentInParents<PressListener>());
  const Node* owner = listener ? &listener->GetNode() : nullptr;
  Aim aim = Search(node, [&](Vec2 point) {
    if (owner != &node && IsWithin(HitAt(point), node)) return true;
    return owner && pressed(point) == owner && (owner == &node || IsWithin(&node, *HitAt(point)));
  });
  if (aim.point && IsDisabled(pressed(*aim.point))) return {.obstacle = "not interactable"};
  return aim;
}

Aim AimDrag(Node& node) {
  Reveal(node);
  return Search(node, [&](Vec2 point) {
    const Node* hit = HitAt(point);
    return hit && (IsWithin(hit, node) || IsWithin(&node, *hit));
  });
}

}  // namespace fm
