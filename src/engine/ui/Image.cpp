/*
 * Chooses what to paint in a fixed order: nothing for an empty rectangle or a clear colour, at
 * most a fill without a sprite, a nine-slice if the sprite has slices, and only then the fit mode.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/Painter.h"

namespace fm {
namespace {

// Tiles run across, each as high as the rectangle.
void DrawTiles(Painter& painter, Sprite& sprite, const Rect& rect, float offset, Color color) {
  // A 100 by 50 sprite in a rectangle 20 high gives tiles 40 wide; the minimum of 1 bounds their
  // number.
  const float width = std::max(1.0f, sprite.Size().x * rect.Size().y / sprite.Size().y);
  // Starts at the left edge or less than one tile before it: offset 30 with width 40 starts at
  // -10.
  const float first = rect.min.x + offset - width * std::ceil(offset / width);
  for (int i = 0; first + static_cast<float>(i) * width < rect.max.x; ++i) {
    const float left = first + static_cast<float>(i) * width;
    const Rect tile = rect.Intersection({{left, rect.min.y}, {left + width, rect.max.y}});
    if (tile.Size().x < 0.01f) continue;
    painter.DrawSprite(sprite, tile, color, {{(tile.min.x - left) / width, 0}, {(tile.max.x - left) / width, 1}});
  }
}

}  // namespace

void Image::Draw(Painter& painter) {
  const Rect rect = painter.place.rect;
  const Vec2 room = rect.Size();
  const Color color = GetColor() * shade;
  Sprite* sprite = ShownSprite().get();
  if (room.x <= 0 || room.y <= 0 || color.a <= 0) return;
  if (!sprite) {
    if (solid) painter.Fill(rect, color);
    return;
  }
  if (sprite->Slices() != Insets{}) return painter.DrawNineSlice(*sprite, rect, color);

  const Vec2 factor{room.x / sprite->Size().x, room.y / sprite->Size().y};
  switch (fit) {
    case Fit::Stretch: return painter.DrawSprite(*sprite, rect, color);
    case Fit::Tile: return DrawTiles(painter, *sprite, rect, tileOffset, color);
    case Fit::Contain: {
      const Vec2 half = sprite->Size() * (std::min(factor.x, factor.y) / 2);
      return painter.DrawSprite(*sprite, {rect.Center() - half, rect.Center() + half}, color);
    }
    case Fit::Cover: {
      // Half the visible part, in fractions of the sprite: factors 2 and 4 give 0.25 and 0.5, so
      // the middle half of its width shows.
      const Vec2 half = factor * (0.5f / std::max(factor.x, factor.y));
      return painter.DrawSprite(*sprite, rect, color, {Vec2{0.5f, 0.5f} - half, Vec2{0.5f, 0.5f} + half});
    }
  }
}

}  // namespace fm
