// The tiles of the screen, 32 pixels a side and numbered row after row, in which the software renderer draws a frame
// again; and where it draws.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "desktop/graphics/PixelBox.h"
#include "desktop/graphics/Pixels.h"

namespace fm {

constexpr int kTileSide = 32;

inline int TilesTo(int pixel) {
  return (pixel + kTileSide - 1) / kTileSide;
}

inline PixelBox TileBox(int tile, int columns, PixelSize screen) {
  const int left = tile % columns * kTileSide;
  const int top = tile / columns * kTileSide;
  return {left, top, std::min(left + kTileSide, screen.width), std::min(top + kTileSide, screen.height)};
}

// Calls visit(tile) for each tile that the box reaches into.
template <typename Visit>
void ForEachTile(const PixelBox& box, int columns, const Visit& visit) {
  for (int row = box.top / kTileSide; row < TilesTo(box.bottom); ++row) {
    for (int column = box.left / kTileSide; column < TilesTo(box.right); ++column) visit(row * columns + column);
  }
}

inline std::int64_t AreaOf(const PixelBox& box) {
  return box.IsEmpty() ? 0 : std::int64_t{box.right - box.left} * (box.bottom - box.top);
}

inline PixelBox Bounding(const PixelBox& a, const PixelBox& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

inline std::uint64_t Combine(std::uint64_t hash, std::uint64_t value) {
  hash = (hash ^ value) * 0x9e3779b97f4a7c15;
  return hash ^ hash >> 29;
}

// Where the frame is drawn: the window's surface, or pixels of our own.
struct FrameCanvas {
  Pixel* pixels = nullptr;
  // In pixels.
  int stride = 0;

  Pixel* At(int x, int y) const { return pixels + std::ptrdiff_t{y} * stride + x; }
};

}  // namespace fm
