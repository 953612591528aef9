// A box of whole pixels on the screen or in a tile.
#pragma once

#include <algorithm>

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

}  // namespace fm
