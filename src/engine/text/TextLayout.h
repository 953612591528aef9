// Breaks rich text into lines and places its characters, in canvas units.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace fm {

struct TextStyle {
  float size = 28;
  // A text that does not fit its box shrinks, down to this size.
  float minSize = 14;
  // Where the text stands in its box: x from left 0 to right 1, y from bottom 0 to top 1.
  Vec2 alignment{0.5f, 0.5f};
  // Line height as a multiple of the line's largest size.
  float lineHeight = 1.2f;
  bool wrap = false;
  bool richText = true;
};

struct PlacedGlyph {
  char32_t character = 0;
  float size = 0;
  // On the baseline, from the box's lower left corner.
  Vec2 pen;
  std::optional<Color> color;
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  Vec2 size;
  // The style's size, or what it had to shrink to.
  float fontSize = 0;
  // Even the smallest size was too large for the box.
  bool overflows = false;
};

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box);

// The room that a text needs at its full size, wrapped to `width` if the style wraps.
Vec2 MeasureText(std::string_view text, const TextStyle& style, float width);

std::string StripTags(std::string_view text);

}  // namespace fm
