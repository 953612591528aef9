#include "desktop/graphics/Rasterizer.h"

#include <algorithm>
#include <cmath>

#include "desktop/graphics/DesktopGraphics.h"
#include "engine/core/Numeric.h"

namespace fm {
namespace {

// A pixel's four channels in 16 bits each, so that one multiplication scales them all.
using Lanes = std::uint64_t;
constexpr Lanes kLaneMask = 0x00ff00ff00ff00ff;
constexpr Lanes kLaneHalf = 0x0080008000800080;
constexpr Pixel kOpaqueWhite = 0xffffffff;

Lanes Spread(Pixel pixel) {
  return (pixel | Lanes{pixel} << 24) & kLaneMask;
}

Pixel Gather(Lanes lanes) {
  return static_cast<Pixel>(lanes | lanes >> 24);
}

// `weight` is the share of `to`, in 256ths.
Lanes Mix(Lanes from, Lanes to, unsigned weight) {
  return (from * (256 - weight) + to * weight + kLaneHalf) >> 8 & kLaneMask;
}

// Takes every lane, a product of two bytes, back to a byte.
Lanes DivideBy255(Lanes lanes) {
  lanes += kLaneHalf;
  return (lanes + (lanes >> 8 & kLaneMask)) >> 8 & kLaneMask;
}

Pixel Tinted(Pixel pixel, Pixel tint) {
  const auto product = [&](int shift) { return Lanes{pixel >> shift & 255} * (tint >> shift & 255); };
  return Gather(DivideBy255(product(0) | product(16) << 16 | product(8) << 32 | product(24) << 48));
}

Pixel Over(Pixel source, Pixel target) {
  const Pixel alpha = source >> 24;
  return alpha == 255 ? source : source + Gather(DivideBy255(Spread(target) * (255 - alpha)));
}

// The first pixel whose centre is not before `edge`. Edges snap to 256ths of a pixel first, so that quads which meet
// agree on the pixel between them despite rounding.
int FirstPixel(double edge) {
  const double snapped = std::floor(edge * 256 + 0.5) / 256;
  return std::clamp(SaturatingCast<int>(std::ceil(snapped - 0.5)), 0, kMaxPixelSide);
}

PixelBox ToBox(const Rect& rect) {
  return {FirstPixel(rect.min.x), FirstPixel(rect.min.y), FirstPixel(rect.max.x), FirstPixel(rect.max.y)};
}

// Narrows a row's pixels to those whose centre x has `start + slope * x` between 0 and 1.
void NarrowToUnit(double start, double slope, int& left, int& right) {
  if (slope == 0) {
    if (start < 0 || start >= 1) right = left;
    return;
  }
  const double atZero = -start / slope;
  const double atOne = (1 - start) / slope;
  left = std::max(left, FirstPixel(std::min(atZero, atOne)));
  right = std::min(right, FirstPixel(std::max(atZero, atOne)));
}

// Positions in a texture, counted in texels from the first one's centre.
constexpr int kFractionBits = 24;
struct TexelPoint {
  std::int64_t x;
  std::int64_t y;
};

// The bound keeps a step times a row's length within 64 bits.
std::int64_t ToFixed(double texels) {
  return SaturatingCast<std::int64_t>(std::clamp(texels, -1e7, 1e7) * (1 << kFractionBits));
}

// The two texels on either side of a position along one axis, and the share of the second.
struct Neighbours {
  Neighbours(std::int64_t position, int size) {
    const std::int64_t inside = std::clamp<std::int64_t>(position, 0, std::int64_t{size - 1} << kFractionBits);
    first = static_cast<int>(inside >> kFractionBits);
    weight = inside >> (kFractionBits - 8) & 255;
    second = first + (weight != 0);
  }

  int first;
  int second;
  unsigned weight;
};

template <bool kLevel>
void DrawSpan(const SoftwareTexture& texture, TexelPoint at, TexelPoint step, Pixel tint, Pixel* pixel, Pixel* end) {
  const auto [width, height] = texture.Size();
  const Pixel* texels = texture.Pixels();
  Neighbours rows(at.y, height);
  for (; pixel != end; ++pixel, at.x += step.x, at.y += step.y) {
    if constexpr (!kLevel) rows = Neighbours(at.y, height);
    const Neighbours columns(at.x, width);
    const Pixel* upper = texels + std::ptrdiff_t{rows.first} * width;
    const Pixel* lower = texels + std::ptrdiff_t{rows.second} * width;
    const Pixel a = upper[columns.first], b = upper[columns.second];
    const Pixel c = lower[columns.first], d = lower[columns.second];
    Pixel color = a;
    // The art is mostly flat fills, where there is nothing to filter.
    if ((a ^ b) | (a ^ c) | (a ^ d)) {
      color = Gather(
          Mix(Mix(Spread(a), Spread(b), columns.weight), Mix(Spread(c), Spread(d), columns.weight), rows.weight));
    }
    if (color != 0) *pixel = Over(tint == kOpaqueWhite ? color : Tinted(color, tint), *pixel);
  }
}

void FillSpan(Pixel color, Pixel* pixel, Pixel* end) {
  if (color >> 24 == 255) return std::fill(pixel, end, color);
  for (; pixel != end; ++pixel) *pixel = Over(color, *pixel);
}

}  // namespace

PixelBox PixelBox::Intersection(const PixelBox& other) const {
  return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
          std::min(bottom, other.bottom)};
}

SoftwareTexture::SoftwareTexture(PixelSize size, std::uint64_t& revisions)
    : size_(size),
      pixels_(static_cast<std::size_t>(size.width) * size.height),
      revisions_(revisions),
      revision_(++revisions) {}

void SoftwareTexture::Update(int x, int y, const Bitmap& bitmap) {
  if (!FitsInto(size_, x, y, bitmap)) return;
  WritePixels(bitmap, &pixels_[y * size_.width + x], size_.width);
  revision_ = ++revisions_;
}

PixelBox PixelBounds(const Quad& quad) {
  return ToBox(quad.placement.Bounds({{0, 0}, {1, 1}})).Intersection(ToBox(quad.clip));
}

void DrawQuad(const Quad& quad, const PixelBox& area, Pixel* target, int targetWidth) {
  const PixelBox box = PixelBounds(quad).Intersection(area);
  const std::optional<Transform> toUnit = quad.placement.Inverse();
  const Pixel tint = ToPixel(quad.color);
  if (box.IsEmpty() || !toUnit || tint == 0) return;

  const bool upright = quad.placement.xAxis.y == 0 && quad.placement.yAxis.x == 0;
  const auto* texture = static_cast<const SoftwareTexture*>(quad.texture);
  const Vec2 texels = texture ? Vec2::FromInts(texture->Size().width, texture->Size().height) : Vec2();
  const Vec2 first = quad.source.min * texels - Vec2{0.5f, 0.5f};
  const Vec2 extent = quad.source.Size() * texels;
  const TexelPoint step{ToFixed(extent.x * toUnit->xAxis.x), ToFixed(extent.y * toUnit->xAxis.y)};

  for (int y = box.top; y < box.bottom; ++y) {
    // Where the screen's left edge, at this row's centre, falls in the unit square.
    const double u = toUnit->origin.x + toUnit->yAxis.x * (y + 0.5);
    const double v = toUnit->origin.y + toUnit->yAxis.y * (y + 0.5);
    int left = box.left;
    int right = box.right;
    if (!upright) {
      NarrowToUnit(u, toUnit->xAxis.x, left, right);
      NarrowToUnit(v, toUnit->xAxis.y, left, right);
      if (left >= right) continue;
    }
    Pixel* row = target + std::ptrdiff_t{y} * targetWidth;
    if (!texture) {
      FillSpan(tint, row + left, row + right);
      continue;
    }
    // Half a filter step more, so that a texel that sits on a pixel is not blurred by a rounding error.
    constexpr double kRounding = 0.5 / 256;
    const TexelPoint at{ToFixed(first.x + extent.x * u + kRounding) + step.x / 2 + step.x * left,
                        ToFixed(first.y + extent.y * v + kRounding) + step.y / 2 + step.y * left};
    (step.y == 0 ? DrawSpan<true> : DrawSpan<false>)(*texture, at, step, tint, row + left, row + right);
  }
}

}  // namespace fm
