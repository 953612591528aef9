#include "desktop/graphics/RasterQuad.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>

#include "desktop/graphics/DesktopGraphics.h"
#include "desktop/graphics/SoftwareTexture.h"
#include "desktop/graphics/SpanKernels.h"
#include "engine/core/Numeric.h"

namespace fm {
namespace {

// The first pixel whose centre is not before `edge`. Edges snap to 256ths of a pixel first, so that quads which meet
// agree on the pixel between them despite rounding.
int FirstPixel(double edge) {
  // In whole 256ths, s = floor(edge * 256 + 0.5), the answer is ceil((s - 128) / 256), worked out on integers: floor
  // and ceil of a double are calls without SSE4.1, and every quad of every frame needs eight of these.
  const double scaled = edge * 256 + 0.5;
  if (!(scaled >= 129)) return 0;
  if (scaled >= (kMaxPixelSide + 1) * 256.0) return kMaxPixelSide;
  const auto units = static_cast<std::int64_t>(scaled);
  return static_cast<int>(std::min<std::int64_t>((units + 127) >> 8, kMaxPixelSide));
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

// The bound keeps a step times a row's length within 64 bits.
std::int64_t ToFixed(double texels) {
  return SaturatingCast<std::int64_t>(std::clamp(texels, -1e7, 1e7) * (1 << kFractionBits));
}

}  // namespace

RasterQuad::RasterQuad(const Quad& quad)
    : tint_(ToPixel(quad.color)),
      upright_(quad.placement.xAxis.y == 0 && quad.placement.yAxis.x == 0),
      // The draw list holds the scene's textures as const; the Graphics that made them chooses their form.
      texture_(const_cast<SoftwareTexture*>(static_cast<const SoftwareTexture*>(quad.texture))) {
  if (texture_) texture_->FindColumns();
  const std::optional<Transform> toUnit = quad.placement.Inverse();
  // One flattened to a line covers no pixel.
  if (toUnit) box_ = ToBox(quad.placement.Bounds({{0, 0}, {1, 1}})).Intersection(ToBox(quad.clip));
  toUnit_ = toUnit.value_or(Transform{});
  const Vec2 texels = texture_ ? Vec2::FromInts(texture_->Size().width, texture_->Size().height) : Vec2();
  first_ = quad.source.min * texels - Vec2{0.5f, 0.5f};
  extent_ = quad.source.Size() * texels;
  stepX_ = ToFixed(extent_.x * toUnit_.xAxis.x);
  stepY_ = ToFixed(extent_.y * toUnit_.xAxis.y);
  Prepare();
}

void RasterQuad::Prepare() const {
  // Turned spans read the rows of every pixel from the full form.
  if (!texture_ || !Turned()) return;
  texture_->Expand();
  texture_->Uses().turned = true;
}

void RasterQuad::Draw(const PixelBox& area, Pixel* target, int targetWidth, DrawCounts& counts) const {
  const PixelBox box = box_.Intersection(area);
  if (box.IsEmpty() || tint_ == 0) return;
  if (texture_) {
    // Not added atomically, which would cost more than the rest of a small area: threads that draw the same texture
    // at once may lose some of each other's, and the count only tells which textures are drawn much.
    std::atomic<std::int64_t>& pixels = texture_->Uses().pixels;
    pixels.store(pixels.load(std::memory_order_relaxed) + std::int64_t{box.right - box.left} * (box.bottom - box.top),
                 std::memory_order_relaxed);
  }
  const TexelPoint step{stepX_, stepY_};
  // Half a filter step more, so that a texel that sits on a pixel is not blurred by a rounding error.
  constexpr double kRounding = 0.5 / 256;
  // Upright or only mirrored, every row starts at the same place across the texture.
  const bool sameColumns = toUnit_.yAxis.x == 0;
  const SpanDrawer level = levelSpans.load(std::memory_order_relaxed);
  const SpanDrawer turned = turnedSpans.load(std::memory_order_relaxed);
  const std::int64_t firstColumn = texture_ ? ToFixed(first_.x + extent_.x * double{toUnit_.origin.x} + kRounding) : 0;
  // Counted here, and added once.
  std::int64_t pixels = 0, spans = 0;
  for (int y = box.top; y < box.bottom; ++y) {
    // Where the screen's left edge, at this row's centre, falls in the unit square.
    const double u = toUnit_.origin.x + toUnit_.yAxis.x * (y + 0.5);
    const double v = toUnit_.origin.y + toUnit_.yAxis.y * (y + 0.5);
    int left = box.left;
    int right = box.right;
    if (!upright_) {
      NarrowToUnit(u, toUnit_.xAxis.x, left, right);
      NarrowToUnit(v, toUnit_.xAxis.y, left, right);
      if (left >= right) continue;
    }
    ++spans;
    pixels += right - left;
    Pixel* row = target + std::ptrdiff_t{y} * targetWidth;
    if (!texture_) {
      FillSpan(tint_, row + left, row + right);
      continue;
    }
    const TexelPoint at{
        (sameColumns ? firstColumn : ToFixed(first_.x + extent_.x * u + kRounding)) + step.x / 2 + step.x * left,
        ToFixed(first_.y + extent_.y * v + kRounding) + step.y / 2 + step.y * left};
    (step.y == 0 ? level : turned)(*texture_, at, step, tint_, row + left, row + right);
  }
  counts.pixels += pixels;
  counts.spans += spans;
}

bool RasterQuad::Hides(const PixelBox& area) const {
  // Upright, so that a row's pixels take the same texel columns as every other's, and not faded: a tint changes the
  // colours, not how much of what is below shows through.
  if (!upright_ || tint_ >> 24 != 255 || area.IsEmpty() || !box_.Contains(area)) return false;
  if (!texture_) return true;
  // The texels that the area's outermost pixels filter from, with one more on every side against rounding: a pixel
  // that filters only opaque texels is opaque, and is drawn over whatever was there.
  const auto texels = [](double a, double b, int size) {
    const double low = std::floor(std::min(a, b)) - 1, high = std::floor(std::max(a, b)) + 2;
    return SoftwareTexture::Columns{static_cast<int>(std::clamp(low, 0.0, size - 1.0)),
                                    static_cast<int>(std::clamp(high, 0.0, size - 1.0)) + 1};
  };
  const auto atX = [&](int x) { return first_.x + extent_.x * (toUnit_.origin.x + toUnit_.xAxis.x * (x + 0.5)); };
  const auto atY = [&](int y) { return first_.y + extent_.y * (toUnit_.origin.y + toUnit_.yAxis.y * (y + 0.5)); };
  const PixelSize size = texture_->Size();
  const SoftwareTexture::Columns columns = texels(atX(area.left), atX(area.right - 1), size.width);
  const SoftwareTexture::Columns rows = texels(atY(area.top), atY(area.bottom - 1), size.height);
  for (int row = rows.first; row < rows.end; ++row) {
    const SoftwareTexture::Columns opaque = texture_->OpaqueOf(row);
    if (opaque.first > columns.first || opaque.end < columns.end) return false;
  }
  return true;
}

}  // namespace fm
