// A node that can be clicked. The image on the same node, if there is one, shows its state.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Pointer.h"
#include "engine/ui/Image.h"

namespace fm {

class Button final : public Component, public PressListener {
 public:
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Every button made from a template has one.
  Image* GetImage() const { return GetNode().GetComponent<Image>(); }

  void OnAwake() override;
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override;

  Event<> onClick;
  SpritePtr pressedSprite;
  SpritePtr disabledSprite;
  // What darkens under the finger when there is no pressed sprite; the button's own image unless set.
  Handle<Graphic> targetGraphic;

 private:
  void ShowState();

  Handle<Graphic> shaded_;
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace fm
