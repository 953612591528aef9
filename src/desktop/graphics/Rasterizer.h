// Draws quads on the processor, filtered and blended as a graphics card would. SDL's own software renderer filters
// nothing that is drawn as geometry.
#pragma once

#include <algorithm>

#include "desktop/graphics/Pixels.h"

namespace fm {

// The right and bottom edges are outside it.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool IsEmpty() const { return left >= right || top >= bottom; }
  bool Contains(const PixelBox& inner) const {
    return left <= inner.left && top <= inner.top && inner.right <= right && inner.bottom <= bottom;
  }
  PixelBox Intersection(const PixelBox& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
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

  // In each row, from the first texel that is not clear to past the last; an empty range when all are.
  struct Columns {
    int first;
    int end;
  };
  // Brings the rows' columns up to date after a change, which must happen on one thread at a time.
  void FindColumns() const;
  Columns ColumnsOf(int row) const { return {columns_[row].first, columns_[row].end}; }
  // In each row, the longest run of opaque texels; brought up to date with the columns.
  Columns OpaqueOf(int row) const { return {opaque_[row].first, opaque_[row].end}; }

 private:
  PixelSize size_;
  std::vector<Pixel> pixels_;
  std::uint64_t& revisions_;
  std::uint64_t revision_;
  // Held in 16 bits, as no texture is wider: every texture keeps two for each row.
  struct PackedColumns {
    std::uint16_t first;
    std::uint16_t end;
  };
  mutable std::vector<PackedColumns> columns_;
  mutable std::vector<PackedColumns> opaque_;
  mutable std::uint64_t columnsRevision_ = 0;
};

// A quad with what drawing it takes worked out once, for the many areas that a frame draws it into.
class RasterQuad {
 public:
  explicit RasterQuad(const Quad& quad);

  // The pixels that it may touch, within its clip.
  const PixelBox& Bounds() const { return box_; }
  // Draws what falls into `area`, which must lie within the target. A pixel comes out the same whatever the area.
  void Draw(const PixelBox& area, Pixel* target, int targetWidth) const;
  // Whether it paints every pixel of `area` opaque, whatever lies below. Answers no where that is costly to tell.
  bool Hides(const PixelBox& area) const;

 private:
  PixelBox box_;
  Transform toUnit_;
  Pixel tint_;
  bool upright_;
  const SoftwareTexture* texture_;
  // In texels: where the source starts, and how far it reaches.
  Vec2 first_;
  Vec2 extent_;
  // In the fixed point of texel positions: how far one pixel to the right moves in the texture.
  std::int64_t stepX_ = 0;
  std::int64_t stepY_ = 0;
};

// Level spans are drawn eight pixels at a time where the processor has registers that wide, and four at a time
// otherwise, with the same pixels either way. Chooses the wider where it can when `wide`, and answers whether it does.
bool DrawEightAtATime(bool wide);

}  // namespace fm
