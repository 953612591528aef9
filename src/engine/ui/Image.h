// A sprite, or a plain fill, in a node's rectangle.
#pragma once

#include "engine/resources/Sprite.h"
#include "engine/ui/Graphic.h"

namespace fm {

class Image final : public Graphic {
 public:
  // How a sprite that is no nine-slice meets a rectangle of another shape.
  enum class Fit { Contain, Cover, Stretch, Tile };

  const SpritePtr& GetSprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
  // Shown in place of the sprite for as long as it is set.
  void SetOverrideSprite(SpritePtr sprite) { override_ = std::move(sprite); }
  // For a button's pressed and disabled looks, which go before both.
  void SetStateSprite(SpritePtr sprite) { state_ = std::move(sprite); }
  const SpritePtr& ShownSprite() const { return state_ ? state_ : override_ ? override_ : sprite_; }

  void Draw(Painter& painter) override;

  Fit fit = Fit::Contain;
  // Without a sprite, a solid image fills its rectangle with its colour; any other draws nothing.
  bool solid = false;
  // Shifts a tiled sprite, in canvas units.
  float tileOffset = 0;

 private:
  SpritePtr sprite_;
  SpritePtr override_;
  SpritePtr state_;
};

}  // namespace fm
