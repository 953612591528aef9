#include "desktop/graphics/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// How many of `count` positions, from `x` on and `step` apart, lie before `bound`, which may also be the furthest
// that 64 bits reach either way.
std::int64_t PositionsBefore(std::int64_t x, std::int64_t step, std::int64_t count, std::int64_t bound) {
  constexpr std::int64_t kFurthest = std::numeric_limits<std::int64_t>::max();
  if (bound == kFurthest) return count;
  if (bound == -kFurthest) return 0;
  if (step == 0) return x < bound ? count : 0;
  if (step > 0) return x >= bound ? 0 : std::min(count, (bound - x - 1) / step + 1);
  return x < bound ? count : std::max<std::int64_t>(0, count - ((x - bound) / -step + 1));
}

// The four texels around a position, and the shares of the right and of the lower ones. The helpers that the span's
// loop calls for every pixel are inlined by force: at -O2 the compiler called them, at a quarter of the span's time.
struct Corners {
  Pixel upperLeft, upperRight, lowerLeft, lowerRight;
  unsigned across, down;
};

[[gnu::always_inline]] inline Corners CornersAt(const Pixel* texels, int width, const Neighbours& rows,
                                                std::int64_t x) {
  const Neighbours columns(x, width);
  const Pixel* upper = texels + std::ptrdiff_t{rows.first} * width;
  const Pixel* lower = texels + std::ptrdiff_t{rows.second} * width;
  return {upper[columns.first],  upper[columns.second], lower[columns.first],
          lower[columns.second], columns.weight,        rows.weight};
}

Pixel Filtered(const Corners& at) {
  const Pixel a = at.upperLeft;
  // The art is mostly flat fills, where there is nothing to filter.
  if (!((a ^ at.upperRight) | (a ^ at.lowerLeft) | (a ^ at.lowerRight))) return a;
  return Gather(Mix(Mix(Spread(a), Spread(at.upperRight), at.across),
                    Mix(Spread(at.lowerLeft), Spread(at.lowerRight), at.across), at.down));
}

#if defined(__SSE2__)
// Four pixels at a time, each register holding two of them in 16 bits a channel. The arithmetic is that of Mix,
// Tinted and Over, lane for lane, so that a pixel comes out the same as when it is drawn alone.
namespace four {

__m128i Low(__m128i pixels) {
  return _mm_unpacklo_epi8(pixels, _mm_setzero_si128());
}

__m128i High(__m128i pixels) {
  return _mm_unpackhi_epi8(pixels, _mm_setzero_si128());
}

__m128i DivideBy255(__m128i lanes) {
  lanes = _mm_add_epi16(lanes, _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(lanes, _mm_srli_epi16(lanes, 8)), 8);
}

// No sum exceeds 255 × 256 + 128, so none wraps.
__m128i Mix(__m128i from, __m128i to, __m128i weights) {
  const __m128i sum =
      _mm_add_epi16(_mm_mullo_epi16(from, _mm_sub_epi16(_mm_set1_epi16(256), weights)), _mm_mullo_epi16(to, weights));
  return _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(128)), 8);
}

// The shares of four pixels, each repeated for the four channels of its pixel: those of the first two pixels, for the
// lower half of a register, and those of the last two.
struct Shares {
  explicit Shares(const std::uint16_t (&shares)[4]) {
    // A share is at most 256, so it keeps its value as a signed lane.
    const __m128i each = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(shares));
    const __m128i twice = _mm_unpacklo_epi16(each, each);
    low = _mm_unpacklo_epi32(twice, twice);
    high = _mm_unpackhi_epi32(twice, twice);
  }

  __m128i low;
  __m128i high;
};

// Mixes the upper texels across, the lower ones across, and then the two down, as Filtered does. No mix exceeds 255,
// so the lanes stay in 16 bits from one to the next: packing and unpacking them between would change nothing.
[[gnu::always_inline]] inline __m128i Filter(__m128i upperLeft, __m128i upperRight, __m128i lowerLeft,
                                             __m128i lowerRight, const Shares& across, const Shares& down) {
  const __m128i low =
      Mix(Mix(Low(upperLeft), Low(upperRight), across.low), Mix(Low(lowerLeft), Low(lowerRight), across.low), down.low);
  const __m128i high = Mix(Mix(High(upperLeft), High(upperRight), across.high),
                           Mix(High(lowerLeft), High(lowerRight), across.high), down.high);
  return _mm_packus_epi16(low, high);
}

__m128i Load(const Pixel* pixels) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
}

bool AllEqual(__m128i a, __m128i b) {
  return _mm_movemask_epi8(_mm_cmpeq_epi32(a, b)) == 0xffff;
}

// Tinted and then Over. A clear colour leaves the target as it was, as it does one pixel at a time, and an opaque
// one replaces it.
[[gnu::always_inline]] inline void Blend(__m128i colors, Pixel tint, Pixel* target) {
  const bool white = tint == kOpaqueWhite;
  if (white && AllEqual(_mm_srli_epi32(colors, 24), _mm_set1_epi32(255))) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(target), colors);
    return;
  }
  if (AllEqual(colors, _mm_setzero_si128())) return;
  __m128i low = Low(colors), high = High(colors);
  if (!white) {
    const __m128i tints = Low(_mm_set1_epi32(static_cast<int>(tint)));
    low = DivideBy255(_mm_mullo_epi16(low, tints));
    high = DivideBy255(_mm_mullo_epi16(high, tints));
  }
  const auto kept = [](__m128i source, __m128i target) {
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(source, 0xff), 0xff);
    return DivideBy255(_mm_mullo_epi16(target, _mm_sub_epi16(_mm_set1_epi16(255), alpha)));
  };
  const __m128i targets = Load(target);
  const __m128i rest = _mm_packus_epi16(kept(low, Low(targets)), kept(high, High(targets)));
  // Whole pixels are added, as Over adds them.
  _mm_storeu_si128(reinterpret_cast<__m128i*>(target), _mm_add_epi32(_mm_packus_epi16(low, high), rest));
}

}  // namespace four
#endif

template <bool kLevel>
void DrawSpan(const SoftwareTexture& texture, TexelPoint at, TexelPoint step, Pixel tint, Pixel* pixel, Pixel* end) {
  // Plain variables rather than a structured binding, which not every compiler lets a lambda capture.
  const int width = texture.Size().width;
  const int height = texture.Size().height;
  const Pixel* texels = texture.Pixels();
  Neighbours rows(at.y, height);
  if constexpr (kLevel) {
    // Pixels whose texels are all clear leave the target as it is. Sprites have clear margins, and skipping these
    // pixels at both ends of the span saves fetching them.
    const SoftwareTexture::Columns upper = texture.ColumnsOf(rows.first), lower = texture.ColumnsOf(rows.second);
    const int first = std::min(upper.first, lower.first), last = std::max(upper.end, lower.end);
    if (first >= last) return;
    // By Neighbours, a pixel takes no texel from `first` on while its position lies before `from`, and none before
    // `last` once it lies at `to` or beyond. Positions only grow, or only shrink, along a span, so the pixels between
    // are one run of it.
    constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::max();
    const std::int64_t from =
        first > 0 ? (std::int64_t{first - 1} << kFractionBits) + (1 << (kFractionBits - 8)) : -kNone;
    const std::int64_t to = last < width ? std::int64_t{last} << kFractionBits : kNone;
    const std::int64_t count = end - pixel;
    const auto before = [&](std::int64_t bound) { return PositionsBefore(at.x, step.x, count, bound); };
    const std::int64_t begin = step.x >= 0 ? before(from) : count - before(to);
    const std::int64_t stop = step.x >= 0 ? before(to) : count - before(from);
    if (begin >= stop) return;
    at.x += step.x * begin;
    end = pixel + stop;
    pixel += begin;
  }
#if defined(__SSE2__)
  // Filters four pixels from their corners, in the order of CornersAt's fields. Inlined by force as the helpers are:
  // called, it took a third of the span's time passing its registers through memory.
  const auto blendFour = [&](__m128i a, __m128i b, __m128i c, __m128i d, const std::uint16_t(&across)[4],
                             const std::uint16_t(&down)[4], Pixel* target) __attribute__((always_inline)) {
    // Mixing equal texels gives them back, so that four flat pixels can skip it all.
    const bool flat = four::AllEqual(
        _mm_or_si128(_mm_xor_si128(a, b), _mm_or_si128(_mm_xor_si128(a, c), _mm_xor_si128(a, d))), _mm_setzero_si128());
    if (flat) return four::Blend(a, tint, target);
    four::Blend(four::Filter(a, b, c, d, four::Shares(across), four::Shares(down)), tint, target);
  };
  // Where all four pixels fall between the first texel of a row and its last, and between the first row and the last,
  // the texel beside each is read with it in one load, and the row below is the next. A texel or a row whose share is
  // nought is mixed in at nothing, so taking the next one, where Neighbours would take the same one again, gives the
  // same pixel.
  const std::int64_t beforeLast = std::int64_t{width - 1} << kFractionBits;
  const std::int64_t aboveLast = std::int64_t{height - 1} << kFractionBits;
  const Pixel* upper = texels + std::ptrdiff_t{rows.first} * width;
  const Pixel* lower = texels + std::ptrdiff_t{rows.second} * width;
  // Draws four pixels from `at` on, and moves it past them.
  const auto drawFour = [&](Pixel * target) __attribute__((always_inline)) {
    const std::int64_t x[] = {at.x, at.x + step.x, at.x + 2 * step.x, at.x + 3 * step.x};
    const std::int64_t y[] = {at.y, at.y + step.y, at.y + 2 * step.y, at.y + 3 * step.y};
    // Positions only grow or only shrink along a span, so its first and fourth pixels tell for all four.
    const auto within = [](const std::int64_t(&positions)[4], std::int64_t limit) {
      return std::min(positions[0], positions[3]) >= 0 && std::max(positions[0], positions[3]) < limit;
    };
    if (within(x, beforeLast) && (kLevel || within(y, aboveLast))) {
      // The upper and the lower row of each pixel.
      const Pixel* uppers[4] = {upper, upper, upper, upper};
      if constexpr (!kLevel) {
        for (int k = 0; k < 4; ++k) uppers[k] = texels + std::ptrdiff_t{y[k] >> kFractionBits} * width;
      }
      const std::ptrdiff_t down = kLevel ? lower - upper : width;
      // Two texels each of four pixels, as the left ones and the right ones.
      const auto pairs = [&](std::ptrdiff_t row, __m128i& left, __m128i& right) {
        const auto load = [&](int k) {
          return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(uppers[k] + row + (x[k] >> kFractionBits)));
        };
        const __m128 low = _mm_castsi128_ps(_mm_unpacklo_epi64(load(0), load(1)));
        const __m128 high = _mm_castsi128_ps(_mm_unpacklo_epi64(load(2), load(3)));
        left = _mm_castps_si128(_mm_shuffle_ps(low, high, _MM_SHUFFLE(2, 0, 2, 0)));
        right = _mm_castps_si128(_mm_shuffle_ps(low, high, _MM_SHUFFLE(3, 1, 3, 1)));
      };
      __m128i a, b, c, d;
      pairs(0, a, b);
      pairs(down, c, d);
      const auto share = [](std::int64_t position) {
        return static_cast<std::uint16_t>(position >> (kFractionBits - 8) & 255);
      };
      const std::uint16_t across[] = {share(x[0]), share(x[1]), share(x[2]), share(x[3])};
      if constexpr (kLevel) {
        const auto shareDown = static_cast<std::uint16_t>(rows.weight);
        blendFour(a, b, c, d, across, {shareDown, shareDown, shareDown, shareDown}, target);
      } else {
        blendFour(a, b, c, d, across, {share(y[0]), share(y[1]), share(y[2]), share(y[3])}, target);
      }
      at.x += 4 * step.x;
      at.y += 4 * step.y;
      return;
    }
    // Straight into registers: four stores read back as one would stall the loads.
    if constexpr (!kLevel) rows = Neighbours(at.y, height);
    const Corners p0 = CornersAt(texels, width, rows, at.x);
    if constexpr (!kLevel) rows = Neighbours(at.y + step.y, height);
    const Corners p1 = CornersAt(texels, width, rows, at.x + step.x);
    if constexpr (!kLevel) rows = Neighbours(at.y + 2 * step.y, height);
    const Corners p2 = CornersAt(texels, width, rows, at.x + 2 * step.x);
    if constexpr (!kLevel) rows = Neighbours(at.y + 3 * step.y, height);
    const Corners p3 = CornersAt(texels, width, rows, at.x + 3 * step.x);
    at.x += 4 * step.x;
    at.y += 4 * step.y;
    const auto gather = [&](Pixel Corners::*corner) {
      return _mm_setr_epi32(static_cast<int>(p0.*corner), static_cast<int>(p1.*corner), static_cast<int>(p2.*corner),
                            static_cast<int>(p3.*corner));
    };
    const std::uint16_t across[] = {static_cast<std::uint16_t>(p0.across), static_cast<std::uint16_t>(p1.across),
                                    static_cast<std::uint16_t>(p2.across), static_cast<std::uint16_t>(p3.across)};
    const std::uint16_t down[] = {static_cast<std::uint16_t>(p0.down), static_cast<std::uint16_t>(p1.down),
                                  static_cast<std::uint16_t>(p2.down), static_cast<std::uint16_t>(p3.down)};
    blendFour(gather(&Corners::upperLeft), gather(&Corners::upperRight), gather(&Corners::lowerLeft),
              gather(&Corners::lowerRight), across, down, target);
  };
  for (; end - pixel >= 4; pixel += 4) drawFour(pixel);
  // Along a level span, the last one to three pixels are drawn as four as well, into a copy of theirs, the others
  // dropped: every pixel takes the same arithmetic, and short spans, of which a frame drawn in tiles has many, are
  // not left to one pixel at a time. Past the span's end, positions still fall within the texture's clamp. Along a
  // turned span, where each pixel finds its own rows, one at a time costs less.
  if (kLevel && pixel != end) {
    Pixel rest[4] = {};
    std::copy(pixel, end, rest);
    drawFour(rest);
    std::copy(rest, rest + (end - pixel), pixel);
    return;
  }
#endif
  for (; pixel != end; ++pixel, at.x += step.x, at.y += step.y) {
    if constexpr (!kLevel) rows = Neighbours(at.y, height);
    const Pixel color = Filtered(CornersAt(texels, width, rows, at.x));
    if (color != 0) *pixel = Over(tint == kOpaqueWhite ? color : Tinted(color, tint), *pixel);
  }
}

void FillSpan(Pixel color, Pixel* pixel, Pixel* end) {
  if (color >> 24 == 255) return std::fill(pixel, end, color);
#if defined(__SSE2__)
  const __m128i colors = _mm_set1_epi32(static_cast<int>(color));
  for (; end - pixel >= 4; pixel += 4) four::Blend(colors, kOpaqueWhite, pixel);
#endif
  for (; pixel != end; ++pixel) *pixel = Over(color, *pixel);
}

}  // namespace

SoftwareTexture::SoftwareTexture(PixelSize size, std::uint64_t& revisions)
    : size_(size),
      pixels_(static_cast<std::size_t>(size.width) * size.height),
      revisions_(revisions),
      revision_(++revisions) {}

void SoftwareTexture::FindColumns() const {
  if (columnsRevision_ == revision_) return;
  columns_.resize(size_.height);
  for (int y = 0; y < size_.height; ++y) {
    const Pixel* row = &pixels_[static_cast<std::size_t>(y) * size_.width];
    int first = 0, end = size_.width;
    while (first < end && row[first] == 0) ++first;
    while (end > first && row[end - 1] == 0) --end;
    columns_[y] = first < end ? Columns{first, end} : Columns{size_.width, 0};
  }
  columnsRevision_ = revision_;
}

void SoftwareTexture::Update(int x, int y, const Bitmap& bitmap) {
  if (!FitsInto(size_, x, y, bitmap)) return;
  WritePixels(bitmap, &pixels_[y * size_.width + x], size_.width);
  revision_ = ++revisions_;
}

RasterQuad::RasterQuad(const Quad& quad)
    : tint_(ToPixel(quad.color)),
      upright_(quad.placement.xAxis.y == 0 && quad.placement.yAxis.x == 0),
      texture_(static_cast<const SoftwareTexture*>(quad.texture)) {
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
}

void RasterQuad::Draw(const PixelBox& area, Pixel* target, int targetWidth) const {
  const PixelBox box = box_.Intersection(area);
  if (box.IsEmpty() || tint_ == 0) return;
  const TexelPoint step{stepX_, stepY_};
  // Half a filter step more, so that a texel that sits on a pixel is not blurred by a rounding error.
  constexpr double kRounding = 0.5 / 256;
  // Upright or only mirrored, every row starts at the same place across the texture.
  const bool sameColumns = toUnit_.yAxis.x == 0;
  const std::int64_t firstColumn = texture_ ? ToFixed(first_.x + extent_.x * double{toUnit_.origin.x} + kRounding) : 0;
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
    Pixel* row = target + std::ptrdiff_t{y} * targetWidth;
    if (!texture_) {
      FillSpan(tint_, row + left, row + right);
      continue;
    }
    const TexelPoint at{
        (sameColumns ? firstColumn : ToFixed(first_.x + extent_.x * u + kRounding)) + step.x / 2 + step.x * left,
        ToFixed(first_.y + extent_.y * v + kRounding) + step.y / 2 + step.y * left};
    (step.y == 0 ? DrawSpan<true> : DrawSpan<false>)(*texture_, at, step, tint_, row + left, row + right);
  }
}

}  // namespace fm
