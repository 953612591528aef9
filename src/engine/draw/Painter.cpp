/*
 * Turns rectangles, sprites, nine-slices and text into quads appended to the shared draw list in
 * the order of the calls. The drawing methods take local coordinates and end in Add, which applies
 * the opacity, drops what is empty or outside the clip, and pushes the quad. Rectangles go through
 * AddSnapped, which puts their edges on whole pixels while the node is at rest. All of it reads
 * `place` and `canvasScale` at the moment of the call, so both must be right before drawing.
 */
#include "engine/draw/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Numeric.h"
#include "engine/resources/Sprite.h"
#include "engine/text/TextLayout.h"

namespace fm {
namespace {

// Plain arithmetic is much quicker than std::round, and exact for anything near the screen.
float Snap(float value) {
  // This is 1.5 * 2^23, and floats from 2^23 to 2^24 are one apart, so the sum loses its fraction:
  // 2.6 gives 3, and the tie 2.5 goes to the even 2. It holds up to about four million either way,
  // and only if the compiler does not reorder float arithmetic.
  constexpr float kShift = 12582912;
  return (value + kShift) - kShift;
}

Vec2 Snap(Vec2 point) {
  return {Snap(point.x), Snap(point.y)};
}

}  // namespace

Painter::Painter(DrawList& list, GlyphCache& glyphs, const Rect& screen)
    : place{{}, {{1, 0}, {0, -1}, {screen.min.x, screen.max.y}}, screen}, list_(list), glyphs_(glyphs) {}

void Painter::ClipToRect() {
  // Rounded like the edges in AddSnapped, so at rest a fill of the node's rectangle ends exactly
  // at its clip.
  const Rect bounds = place.toPixels.Bounds(place.rect);
  place.clip = place.clip.Intersection({Snap(bounds.min), Snap(bounds.max)});
}

// Upright and at the canvas's own scale. Such things are put on whole pixels to be sharp; what is being turned or
// scaled moves more smoothly without.
bool Painter::IsAtRest() const {
  return place.toPixels.xAxis == Vec2{canvasScale, 0} && place.toPixels.yAxis == Vec2{0, -canvasScale};
}

void Painter::Add(const Texture* texture, const Rect& source, const Transform& toPixels, const Rect& rect,
                  Color color) {
  color.a *= place.opacity;
  const Vec2 size = rect.Size();
  if (color.a <= 0 || size.x <= 0 || size.y <= 0 || !toPixels.Bounds(rect).Overlaps(place.clip)) return;
  // Maps the unit square onto the rectangle from its top left downwards: for (2, 3) to (12, 8),
  // (0, 0) lands on (2, 8) and (1, 1) on (12, 3).
  const Transform placement = toPixels * Transform{{size.x, 0}, {0, -size.y}, {rect.min.x, rect.max.y}};
  list_.quads.push_back({texture, source, placement, color, place.clip});
}

namespace {

constexpr Transform kFlip{{1, 0}, {0, -1}, {}};

}  // namespace

std::optional<Transform> Painter::Upright() const {
  if (!IsAtRest()) return std::nullopt;
  return kFlip * place.toPixels;
}

void Painter::AddSnapped(const Texture* texture, const Rect& source, const Rect& rect, Color color,
                         const std::optional<Transform>& upright) {
  if (!upright) return Add(texture, source, place.toPixels, rect, color);
  // With y up, min stays below max, as Add requires; kFlip then turns the snapped edges back into
  // pixels. Neighbours that share an edge snap it alike and leave no gap.
  Add(texture, source, kFlip, {Snap(upright->Apply(rect.min)), Snap(upright->Apply(rect.max))}, color);
}

void Painter::Fill(const Rect& rect, Color color) {
  AddSnapped(nullptr, {}, rect, color);
}

void Painter::DrawSprite(Sprite& sprite, const Rect& rect, Color color, const Rect& source) {
  const Vec2 shown = sprite.Size() * source.Size();
  if (shown.x <= 0 || shown.y <= 0 || !IsVisible(rect)) return;
  // The axis stretched more decides the resolution: half of a 100-wide sprite across 100 units
  // counts as 2.
  const float enlargement = std::max(rect.Size().x / shown.x, rect.Size().y / shown.y);
  if (const Texture* texture = sprite.TextureAt(canvasScale * enlargement)) AddSnapped(texture, source, rect, color);
}

void Painter::DrawSprite(Sprite& sprite, const Transform& placement, float detail, Color color) {
  const Texture* texture = sprite.TextureAt(canvasScale * detail);
  const Rect rect{sprite.Size() * -0.5f, sprite.Size() * 0.5f};
  if (texture) Add(texture, {{0, 0}, {1, 1}}, place.toPixels * placement, rect, color);
}

void Painter::DrawNineSlice(Sprite& sprite, const Rect& rect, Color color) {
  if (rect.Size().x <= 0 || rect.Size().y <= 0 || !IsVisible(rect)) return;
  const Insets& edge = sprite.Slices();
  // Borders too big for the rectangle shrink together: 20 + 20 in a width of 30 gives 0.75, so 15
  // each, and Add drops the empty middle.
  const float shrink = std::min({1.0f, rect.Size().x / std::max(edge.left + edge.right, 1.0f),
                                 rect.Size().y / std::max(edge.top + edge.bottom, 1.0f)});
  const Texture* texture = sprite.TextureAt(canvasScale * (shrink > 0.5f ? 1 : 0.5f));
  if (!texture) return;

  const float xs[] = {rect.min.x, rect.min.x + edge.left * shrink, rect.max.x - edge.right * shrink, rect.max.x};
  const float ys[] = {rect.max.y, rect.max.y - edge.top * shrink, rect.min.y + edge.bottom * shrink, rect.min.y};
  const float us[] = {0, edge.left / sprite.Size().x, 1 - edge.right / sprite.Size().x, 1};
  const float vs[] = {0, edge.top / sprite.Size().y, 1 - edge.bottom / sprite.Size().y, 1};
  const std::optional<Transform> upright = Upright();
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      AddSnapped(texture, {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}},
                 {{xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}}, color, upright);
    }
  }
}

void Painter::DrawText(const TextLayout& text, Vec2 origin, Color color, float outline, KeptGlyphs* kept) {
  // The round is compared because Clear destroys the glyphs that the kept pointers refer to.
  const bool keptHold = kept && kept->glyphs.size() == text.glyphs.size() && kept->canvasScale == canvasScale &&
                        kept->outline == outline && kept->round == glyphs_.Round();
  if (kept && !keptHold) *kept = {{}, canvasScale, outline, glyphs_.Round()};
  const int outlinePixels = outline > 0 ? std::max(1, SaturatingCast<int>(outline * canvasScale + 0.5f)) : 0;
  const bool atRest = IsAtRest();
  // Glyph bounds are already in pixels, so this undoes the canvas scale and leaves only the node's
  // own turning and scaling.
  Transform glyphToPixels = place.toPixels * Transform::From({}, 0, {1 / canvasScale, 1 / canvasScale});
  for (std::size_t i = 0; i < text.glyphs.size(); ++i) {
    const PlacedGlyph& placed = text.glyphs[i];
    const GlyphCache::Glyph* found = keptHold ? kept->glyphs[i] : nullptr;
    if (!found) {
      const int pixelSize = std::clamp(SaturatingCast<int>(placed.size * canvasScale + 0.5f), 1, 400);
      found = &glyphs_.Get(placed.character, pixelSize, outlinePixels);
      // Kept even without ink, so that the indices stay in step with the text's.
      if (kept) kept->glyphs.push_back(found);
    }
    const GlyphCache::Glyph& glyph = *found;
    if (!glyph.texture) continue;
    glyphToPixels.origin = place.toPixels.Apply(origin + placed.pen);
    // Only the baseline is snapped: snapping across would make the letter spacing uneven.
    if (atRest) glyphToPixels.origin.y = Snap(glyphToPixels.origin.y);
    const Color ink = placed.color && outline <= 0 ? placed.color->WithAlpha(placed.color->a * color.a) : color;
    Add(glyph.texture, glyph.source, glyphToPixels, glyph.bounds, ink);
  }
}

}  // namespace fm
