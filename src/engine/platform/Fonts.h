// The game's one typeface, with a fallback for the characters that it lacks.
#pragma once

#include <string_view>

#include "engine/platform/Graphics.h"

namespace fm {

struct GlyphImage {
  // White, with the coverage as alpha, cropped to the ink. Empty for a blank.
  Bitmap bitmap;
  // From the pen position on the baseline to the bitmap's top left corner; `top` counts upward.
  int left = 0;
  int top = 0;
};

class Fonts {
 public:
  virtual ~Fonts() = default;

  // Metrics are fractions of the font size, without hinting, so that a text lays out alike at every scale.
  virtual float Advance(char32_t character) = 0;
  virtual float Kerning(char32_t left, char32_t right) = 0;

  // With an `outline` above 0, the band of that many pixels to both sides of the glyph's contour.
  virtual GlyphImage Rasterize(char32_t character, int pixelSize, int outline) = 0;

  // A text that a later run may show where this one showed others like it, such as a word that scales large numbers.
  // Fonts that keep what they give between runs keep its letters too, at every size that its like are shown at.
  virtual void Foresee(std::u32string_view /*text*/) {}
  // Asks for the foreseen letters that are not kept yet: a few at a time once the frames have asked for nothing new for
  // a while, so that they cost a start nothing before it is playable, or all that are left when `all` is set, as the
  // game is paused or ends. The engine calls it once a frame.
  virtual void KeepForeseen(bool /*all*/) {}
};

}  // namespace fm
