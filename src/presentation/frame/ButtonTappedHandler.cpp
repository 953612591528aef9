#include "presentation/frame/ButtonTappedHandler.h"

namespace fm {

// The places are noted at each press, since presenters add to their buttons and move things on them.
void ButtonTappedHandler::OnPointerDown(const PointerEvent&) {
  const Button* btn = GetNode().GetComponent<Button>();
  if (!btn || !btn->IsInteractable()) return;
  for (int i = 0; i < GetNode().ChildCount(); ++i) {
    Node& child = GetNode().Child(i);
    Rts.push_back({child, child.AnchoredPosition()});
    child.SetAnchoredPosition(child.AnchoredPosition() + Vec2{xDelta, yDelta});
  }
}

void ButtonTappedHandler::OnPointerUp(const PointerEvent&) {
  for (const auto& [rt, vec] : std::exchange(Rts, {})) {
    if (rt) rt->SetAnchoredPosition(vec);
  }
}

}  // namespace fm
