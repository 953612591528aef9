// Draws quads on the processor, filtered and blended as a graphics card would. SDL's own software renderer filters
// nothing that is drawn as geometry.
#pragma once

#include "desktop/graphics/Pixels.h"

namespace fm {

// The right and bottom edges are outside it.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool IsEmpty() const { return left >= right || top >= bottom; }
  PixelBox Intersection(const PixelBox& other) const;
};

class SoftwareTexture final : public Texture {
 public:
  // `revisions` counts the changes to all textures of one Graphics.
  SoftwareTexture(PixelSize size, std::uint64_t& revisions);

  void Update(int x, int y, const Bitmap& bitmap) override;

  PixelSize Size() const { return size_; }
  const Pixel* Pixels() const { return pixels_.data(); }
  // No other texture, and no other content of this one, has the same.
  std::uint64_t Revision() const { return revision_; }

 private:
  PixelSize size_;
  std::vector<Pixel> pixels_;
  std::uint64_t& revisions_;
  std::uint64_t revision_;
};

// The pixels that a quad may touch, within its clip.
PixelBox PixelBounds(const Quad& quad);

// Draws what falls into `area`, which must lie within the target. A pixel comes out the same whatever the area.
void DrawQuad(const Quad& quad, const PixelBox& area, Pixel* target, int targetWidth);

}  // namespace fm
