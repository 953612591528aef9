// What a component draws with. Rectangles are in the local coordinates of the node being drawn; whatever falls outside
// the screen or a clipping ancestor is left out of the list.
#pragma once

#include "engine/draw/GlyphCache.h"
#include "engine/platform/Graphics.h"

namespace fm {

class Sprite;
struct TextLayout;

class Painter {
 public:
  // Where the node being drawn stands. The scene keeps it up to date.
  struct Place {
    Rect rect;
    Transform toPixels;
    Rect clip;
    float opacity = 1;
  };

  // `screen` is in window pixels.
  Painter(DrawList& list, GlyphCache& glyphs, const Rect& screen);

  bool IsVisible(const Rect& rect) const { return place.toPixels.Bounds(rect).Overlaps(place.clip); }
  // Narrows the clip to the node's rectangle.
  void ClipToRect();

  void Fill(const Rect& rect, Color color);
  // `source` is the part of the sprite that fills `rect`, from its top left (0, 0) to (1, 1).
  void DrawSprite(Sprite& sprite, const Rect& rect, Color color, const Rect& source = {{0, 0}, {1, 1}});
  // The sprite at its own size, centred on the transform's origin. `detail` is about how much it is enlarged.
  void DrawSprite(Sprite& sprite, const Transform& placement, float detail, Color color);
  void DrawNineSlice(Sprite& sprite, const Rect& rect, Color color);
  // The glyphs that DrawText found for a text, one for each of its PlacedGlyphs, kept by whoever draws the text so
  // that the next frame need not look each of them up again. DrawText finds them anew when the canvas's scale, the
  // outline or the glyph cache's round has changed; when the text is laid out again, its owner empties them.
  struct KeptGlyphs {
    std::vector<const GlyphCache::Glyph*> glyphs;
    float canvasScale = 0;
    float outline = 0;
    std::uint64_t round = 0;
  };

  // With an `outline` above 0, only the outline, all in `color`.
  void DrawText(const TextLayout& text, Vec2 origin, Color color, float outline, KeptGlyphs* kept = nullptr);

  Place place;
  // Pixels per canvas unit. Pictures are rasterised for this, not for a node's passing scale.
  float canvasScale = 1;

 private:
  bool IsAtRest() const;
  // At rest, what maps local coordinates onto pixels with y still up; none otherwise.
  std::optional<Transform> Upright() const;
  void Add(const Texture* texture, const Rect& source, const Transform& toPixels, const Rect& rect, Color color);
  void AddSnapped(const Texture* texture, const Rect& source, const Rect& rect, Color color) {
    AddSnapped(texture, source, rect, color, Upright());
  }
  // For several rectangles of one node, which share `upright`.
  void AddSnapped(const Texture* texture, const Rect& source, const Rect& rect, Color color,
                  const std::optional<Transform>& upright);

  DrawList& list_;
  GlyphCache& glyphs_;
};

}  // namespace fm
