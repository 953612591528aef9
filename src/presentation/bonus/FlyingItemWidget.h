// The gift that bobs across the park, to and fro, until it is caught.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class FlyingItemWidget final : public Presenter {
 public:
  void Init(CommandController& controller);
  // Prepares the next flight, from the other side.
  void DoReset();
  void DoUpdate();
  void Move();

  Handle<Button> clickButton;
  Handle<Image> activeImage;
  SpritePtr moneySprite, moneyAdSprite, crystalShareSprite;
  TEMPLATE_FIELDS(clickButton, activeImage, moneySprite, moneyAdSprite, crystalShareSprite)

 private:
  void ShowNextKind();
  // The ends of a flight, both out of sight, in canvas units from the middle of the screen.
  float LeftEnd() const;
  float RightEnd() const;

  static constexpr float _startHeight = 0;

  // 1 to the right, -1 to the left.
  int _direction = -1;
  // Without the bobbing.
  Vec2 _pos;
  // Canvas units a second.
  float _moveSpeed = 0;
};

}  // namespace fm
