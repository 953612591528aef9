// A quad of the draw list, made ready to be drawn on the processor into many areas of the screen, filtered and
// blended as a graphics card would: SDL's own software renderer filters nothing that is drawn as geometry.
#pragma once

#include <cstdint>

#include "desktop/graphics/PixelBox.h"
#include "desktop/graphics/SoftwareTexture.h"

namespace fm {

// What drawing quads took: the pixels that they were drawn over, and the spans of them.
struct DrawCounts {
  std::int64_t pixels = 0;
  std::int64_t spans = 0;
};

// A quad with what drawing it takes worked out once, for the many areas that a frame draws it into.
class RasterQuad {
 public:
  explicit RasterQuad(const Quad& quad);

  // The pixels that it may touch, within its clip.
  const PixelBox& Bounds() const { return box_; }
  // Draws what falls into `area`, which must lie within the target. A pixel comes out the same whatever the area.
  void Draw(const PixelBox& area, Pixel* target, int targetWidth, DrawCounts& counts) const;
  void Draw(const PixelBox& area, Pixel* target, int targetWidth) const {
    DrawCounts counts;
    Draw(area, target, targetWidth, counts);
  }
  // Whether it paints every pixel of `area` opaque, whatever lies below. Answers no where that is costly to tell.
  bool Hides(const PixelBox& area) const;
  // Whether its rows cross the texture's rows, which takes the texture in full.
  bool Turned() const { return stepY_ != 0; }
  // Makes its texture ready to be drawn from. Runs on one thread, before any draws it, in every frame that may.
  void Prepare() const;

 private:
  PixelBox box_;
  Transform toUnit_;
  Pixel tint_;
  bool upright_;
  SoftwareTexture* texture_;
  // In texels: where the source starts, and how far it reaches.
  Vec2 first_;
  Vec2 extent_;
  // In the fixed point of texel positions: how far one pixel to the right moves in the texture.
  std::int64_t stepX_ = 0;
  std::int64_t stepY_ = 0;
};

}  // namespace fm
