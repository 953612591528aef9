/*
 * Keeps a button's look in step with two flags, interactable and pressed: the handlers that set
 * them call ShowState, which works out the whole look from both.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Label.h"

namespace fm {
namespace {

void ShowEnabled(const Node& node, bool enabled) {
  if (Label* label = node.GetComponent<Label>()) label->dimmed = !enabled;
  for (int i = 0; i < node.ChildCount(); ++i) {
    // A nested button is skipped with all below it, because it dims its own labels.
    if (!node.Child(i).GetComponent<Button>()) ShowEnabled(node.Child(i), enabled);
  }
}

}  // namespace

void Button::OnAwake() {
  GetNode().blocksPointer = true;
}

void Button::SetInteractable(bool interactable) {
  if (std::exchange(interactable_, interactable) != interactable) ShowState();
}

void Button::OnPointerDown(const PointerEvent&) {
  pressed_ = interactable_;
  ShowState();
}

void Button::OnPointerUp(const PointerEvent&) {
  pressed_ = false;
  ShowState();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (interactable_) onClick.Invoke();
}

void Button::ShowState() {
  constexpr Color kPressedShade{0.85f, 0.85f, 0.85f, 1};
  Image* image = GetImage();
  if (image) image->SetStateSprite(!interactable_ ? disabledSprite : pressed_ ? pressedSprite : nullptr);
  // The old graphic gets its white back before a new one is chosen, so changing targetGraphic
  // during a press leaves nothing dark.
  if (shaded_) shaded_->shade = kWhite;
  shaded_ = pressed_ && !pressedSprite ? (targetGraphic ? targetGraphic.Get() : image) : nullptr;
  if (shaded_) shaded_->shade = kPressedShade;
  ShowEnabled(GetNode(), interactable_);
}

}  // namespace fm
