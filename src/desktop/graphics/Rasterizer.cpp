#include "desktop/graphics/SpanKernels.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <type_traits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__SSE2__) && defined(__x86_64__)
#include <immintrin.h>
#endif

#include "desktop/graphics/DesktopGraphics.h"
#include "desktop/graphics/SoftwareTexture.h"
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
  // Most spans lie wholly on one side, which takes no division.
  const std::int64_t last = x + (count - 1) * step;
  if (step > 0) return x >= bound ? 0 : last < bound ? count : (bound - x - 1) / step + 1;
  return x < bound ? count : last >= bound ? 0 : count - ((x - bound) / -step + 1);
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

// One span across a texture: where it starts and how it steps, and the loops that draw its pixels.
template <bool kLevel>
class Span {
 public:
  Span(const SoftwareTexture& texture, TexelPoint at, TexelPoint step, Pixel tint)
      : texture_(texture),
        texels_(texture.Pixels()),
        width_(texture.Size().width),
        height_(texture.Size().height),
        rows_(at.y, height_),
        at_(at),
        step_(step),
        tint_(tint),
        beforeLast_(std::int64_t{width_ - 1} << kFractionBits),
        aboveLast_(std::int64_t{height_ - 1} << kFractionBits),
        upper_(texels_ ? texels_ + std::ptrdiff_t{rows_.first} * width_ : nullptr),
        lower_(texels_ ? texels_ + std::ptrdiff_t{rows_.second} * width_ : nullptr) {}

  // A level span's two rows, from a compact texture: only the texels that [pixel, end) filter from, with the one
  // beside each, as drawing four or eight at a time reads them in pairs. The pixels past the end that the last group
  // computes, and drops, may read other texels of the rows, which are there but old.
  [[gnu::always_inline]] void TakeRows(const Pixel* pixel, const Pixel* end) {
    static_assert(kLevel);
    if (texels_) return;
    const std::int64_t count = end - pixel;
    const auto column = [&](std::int64_t x) { return static_cast<int>(ClampX(x) >> kFractionBits); };
    const int a = column(at_.x), b = column(at_.x + (count - 1) * step_.x);
    const int first = std::min(a, b), past = std::max(a, b) + 2;
    thread_local std::vector<Pixel> rows;
    const std::size_t stride = static_cast<std::size_t>(width_) + 1;
    if (rows.size() < 2 * stride) rows.resize(2 * stride);
    upper_ = texture_.Row(rows_.first, first, past, rows.data());
    lower_ = rows_.second == rows_.first ? upper_ : texture_.Row(rows_.second, first, past, rows.data() + stride);
  }

  // Narrows a span to its pixels that may take a texel that is not clear, and answers whether any do. Sprites have
  // clear margins, and skipping the pixels there saves fetching them.
  [[gnu::always_inline]] bool SkipClearEnds(Pixel*& pixel, Pixel*& end) {
    const std::int64_t count = end - pixel;
    // The rows that the span takes texels from: those of a level span, or, as positions only grow or only shrink
    // along a span, those between its first pixel's and its last's. A steeply turned span crosses so many that
    // looking them all up costs more than it saves.
    int top = rows_.first, bottom = rows_.second;
    if constexpr (!kLevel) {
      constexpr int kMostRows = 4;
      const Neighbours last(at_.y + (count - 1) * step_.y, height_);
      top = std::min(top, last.first);
      bottom = std::max(bottom, last.second);
      if (bottom - top >= kMostRows) return true;
    }
    int first = width_, last = 0;
    for (int row = top; row <= bottom; ++row) {
      const SoftwareTexture::Columns columns = texture_.ColumnsOf(row);
      first = std::min(first, columns.first);
      last = std::max(last, columns.end);
    }
    if (first >= last) return false;
    // By Neighbours, a pixel takes no texel from `first` on while its position lies before `from`, and none before
    // `last` once it lies at `to` or beyond. Positions only grow, or only shrink, along a span, so the pixels between
    // are one run of it.
    constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::max();
    const std::int64_t from =
        first > 0 ? (std::int64_t{first - 1} << kFractionBits) + (1 << (kFractionBits - 8)) : -kNone;
    const std::int64_t to = last < width_ ? std::int64_t{last} << kFractionBits : kNone;
    const auto before = [&](std::int64_t bound) { return PositionsBefore(at_.x, step_.x, count, bound); };
    const std::int64_t begin = step_.x >= 0 ? before(from) : count - before(to);
    const std::int64_t stop = step_.x >= 0 ? before(to) : count - before(from);
    if (begin >= stop) return false;
    at_.x += step_.x * begin;
    at_.y += step_.y * begin;
    end = pixel + stop;
    pixel += begin;
    return true;
  }

  // Draws [pixel, end) from the next pixel on.
  [[gnu::always_inline]] void Draw(Pixel* pixel, Pixel* end) {
#if defined(__SSE2__)
    for (; end - pixel >= 4; pixel += 4) DrawFour(pixel);
    // The last one to three pixels are drawn as four as well, into a copy of theirs, the others dropped: every pixel
    // takes the same arithmetic, and short spans, of which a frame drawn in tiles has many, are not left to one pixel
    // at a time.
    if (pixel != end) {
      Pixel rest[4] = {};
      std::copy(pixel, end, rest);
      DrawFour(rest);
      std::copy(rest, rest + (end - pixel), pixel);
    }
    return;
#endif
    for (; pixel != end; ++pixel, at_.x += step_.x, at_.y += step_.y) {
      if constexpr (!kLevel) rows_ = Neighbours(at_.y, height_);
      const Pixel color = Filtered(CornersAt(texels_, width_, rows_, at_.x));
      if (color != 0) *pixel = Over(tint_ == kOpaqueWhite ? color : Tinted(color, tint_), *pixel);
    }
  }

#if defined(__SSE2__)
  // Draws four pixels from the next on, and moves past them.
  [[gnu::always_inline]] void DrawFour(Pixel* target) {
    const std::int64_t x[] = {ClampX(at_.x), ClampX(at_.x + step_.x), ClampX(at_.x + 2 * step_.x),
                              ClampX(at_.x + 3 * step_.x)};
    // The upper and the lower row of each pixel.
    const Pixel* uppers[4] = {upper_, upper_, upper_, upper_};
    std::int64_t y[4] = {};
    if constexpr (!kLevel) {
      for (int k = 0; k < 4; ++k) {
        y[k] = ClampY(at_.y + k * step_.y);
        uppers[k] = texels_ + std::ptrdiff_t{y[k] >> kFractionBits} * width_;
      }
    }
    const std::ptrdiff_t down = kLevel ? lower_ - upper_ : width_;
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
    const std::uint16_t across[] = {ShareOf(x[0]), ShareOf(x[1]), ShareOf(x[2]), ShareOf(x[3])};
    if constexpr (kLevel) {
      const auto shareDown = static_cast<std::uint16_t>(rows_.weight);
      BlendFour(a, b, c, d, across, {shareDown, shareDown, shareDown, shareDown}, target);
    } else {
      BlendFour(a, b, c, d, across, {ShareOf(y[0]), ShareOf(y[1]), ShareOf(y[2]), ShareOf(y[3])}, target);
    }
    at_.x += 4 * step_.x;
    at_.y += 4 * step_.y;
  }
#endif

  // A position clamped into the texture, as Neighbours clamps it. The texel beside it, and the row below, are read
  // with it even where Neighbours would take the same one again, as its share is then nought: mixed in at nothing,
  // they change nothing. Past the last texel of the last row, a texture keeps a row's worth of clear ones for them.
  std::int64_t ClampX(std::int64_t x) const {
    return std::clamp<std::int64_t>(x, 0, beforeLast_);
  }
  std::int64_t ClampY(std::int64_t y) const {
    return std::clamp<std::int64_t>(y, 0, aboveLast_);
  }

  // The share of the second texel at a position, in 256ths.
  static std::uint16_t ShareOf(std::int64_t position) {
    return static_cast<std::uint16_t>(position >> (kFractionBits - 8) & 255);
  }

  TexelPoint& At() {
    return at_;
  }
  TexelPoint Step() const {
    return step_;
  }
  Pixel Tint() const {
    return tint_;
  }
  // The furthest positions that ClampX and ClampY give.
  std::int64_t LastX() const {
    return beforeLast_;
  }
  std::int64_t LastY() const {
    return aboveLast_;
  }
  const Pixel* Texels() const {
    return texels_;
  }
  int Width() const {
    return width_;
  }
  const Pixel* Upper() const {
    return upper_;
  }
  const Pixel* Lower() const {
    return lower_;
  }
  unsigned ShareDown() const {
    return rows_.weight;
  }

 private:
#if defined(__SSE2__)
  // Filters four pixels from their corners, in the order of Corners' fields. Inlined by force as the helpers are:
  // called, it took a third of the span's time passing its registers through memory.
  [[gnu::always_inline]] void BlendFour(__m128i a, __m128i b, __m128i c, __m128i d, const std::uint16_t (&across)[4],
                                        const std::uint16_t (&down)[4], Pixel* target) const {
    // Mixing equal texels gives them back, so that four flat pixels can skip it all.
    const bool flat = four::AllEqual(
        _mm_or_si128(_mm_xor_si128(a, b), _mm_or_si128(_mm_xor_si128(a, c), _mm_xor_si128(a, d))), _mm_setzero_si128());
    if (flat) return four::Blend(a, tint_, target);
    four::Blend(four::Filter(a, b, c, d, four::Shares(across), four::Shares(down)), tint_, target);
  }
#endif

  const SoftwareTexture& texture_;
  const Pixel* texels_;
  int width_;
  int height_;
  Neighbours rows_;
  TexelPoint at_;
  TexelPoint step_;
  Pixel tint_;
  std::int64_t beforeLast_;
  std::int64_t aboveLast_;
  // The rows of a level span.
  const Pixel* upper_;
  const Pixel* lower_;
};

template <bool kLevel>
void DrawSpan(const SoftwareTexture& texture, TexelPoint at, TexelPoint step, Pixel tint, Pixel* pixel, Pixel* end) {
  Span<kLevel> span(texture, at, step, tint);
  if (!span.SkipClearEnds(pixel, end)) return;
  if constexpr (kLevel) span.TakeRows(pixel, end);
  span.Draw(pixel, end);
}

#if defined(__SSE2__) && defined(__x86_64__)
#define FM_EIGHT_AT_A_TIME 1
// Eight pixels at a time in the wider registers that most processors have, chosen as the program starts. The lanes
// hold what four::'s do, each half of a register as one of those: a pixel comes out the same either way.
namespace eight {

#define FM_WIDE [[gnu::target("avx2"), gnu::always_inline]] inline

FM_WIDE __m256i Low(__m256i pixels) {
  return _mm256_unpacklo_epi8(pixels, _mm256_setzero_si256());
}

FM_WIDE __m256i High(__m256i pixels) {
  return _mm256_unpackhi_epi8(pixels, _mm256_setzero_si256());
}

FM_WIDE __m256i DivideBy255(__m256i lanes) {
  lanes = _mm256_add_epi16(lanes, _mm256_set1_epi16(128));
  return _mm256_srli_epi16(_mm256_add_epi16(lanes, _mm256_srli_epi16(lanes, 8)), 8);
}

FM_WIDE __m256i Mix(__m256i from, __m256i to, __m256i weights) {
  const __m256i sum = _mm256_add_epi16(_mm256_mullo_epi16(from, _mm256_sub_epi16(_mm256_set1_epi16(256), weights)),
                                       _mm256_mullo_epi16(to, weights));
  return _mm256_srli_epi16(_mm256_add_epi16(sum, _mm256_set1_epi16(128)), 8);
}

FM_WIDE __m256i Load(const Pixel* pixels) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels));
}

FM_WIDE bool AllEqual(__m256i a, __m256i b) {
  return _mm256_movemask_epi8(_mm256_cmpeq_epi32(a, b)) == -1;
}

// Unpacking works within each half of a register, so that Low holds pixels 0, 1, 4 and 5, and High 2, 3, 6 and 7.
// The shares follow the same order.
struct Shares {
  FM_WIDE explicit Shares(const std::uint16_t (&shares)[8]) {
    const __m128i each = _mm_loadu_si128(reinterpret_cast<const __m128i*>(shares));
    const __m256i halves = _mm256_permute4x64_epi64(_mm256_castsi128_si256(each), _MM_SHUFFLE(1, 1, 0, 0));
    const __m256i twice = _mm256_unpacklo_epi16(halves, halves);
    low = _mm256_unpacklo_epi32(twice, twice);
    high = _mm256_unpackhi_epi32(twice, twice);
  }
  FM_WIDE Shares(__m256i low, __m256i high) : low(low), high(high) {}
  Shares() = default;

  __m256i low;
  __m256i high;
};

FM_WIDE __m256i Clamp(__m256i positions, __m256i last) {
  const __m256i zero = _mm256_setzero_si256();
  positions = _mm256_blendv_epi8(positions, zero, _mm256_cmpgt_epi64(zero, positions));
  return _mm256_blendv_epi8(positions, last, _mm256_cmpgt_epi64(positions, last));
}

// The share of the second texel at each of four positions, in every 16 bits of its lane.
FM_WIDE __m256i SharesOf(__m256i positions) {
  const __m256i share = _mm256_and_si256(_mm256_srli_epi64(positions, kFractionBits - 8), _mm256_set1_epi64x(255));
  const __m256i twice = _mm256_or_si256(share, _mm256_slli_epi64(share, 16));
  return _mm256_or_si256(twice, _mm256_slli_epi64(twice, 32));
}

// What a span's eight positions along one axis, `step` apart, take from it, worked out once for the span.
struct Axis {
  FM_WIDE Axis(std::int64_t step, std::int64_t last)
      : offsets(_mm256_set_epi64x(3 * step, 2 * step, step, 0)),
        fourSteps(_mm256_set1_epi64x(4 * step)),
        last(_mm256_set1_epi64x(last)) {}

  __m256i offsets;
  __m256i fourSteps;
  __m256i last;
};

// Eight positions along an axis from `at` on, clamped to [0, last] as Span's ClampX and ClampY clamp them, into
// `positions`; and the shares of the second texel at each, as ShareOf gives them.
FM_WIDE Shares Positions(std::int64_t at, const Axis& axis, std::int64_t (&positions)[8]) {
  const __m256i first = _mm256_add_epi64(_mm256_set1_epi64x(at), axis.offsets);
  const __m256i lower = Clamp(first, axis.last);
  const __m256i upper = Clamp(_mm256_add_epi64(first, axis.fourSteps), axis.last);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(positions), lower);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(positions + 4), upper);
  // As Shares orders them: pixels 0, 1, 4 and 5 low, 2, 3, 6 and 7 high.
  const __m256i lowerShares = SharesOf(lower), upperShares = SharesOf(upper);
  return {_mm256_permute2x128_si256(lowerShares, upperShares, 0x20),
          _mm256_permute2x128_si256(lowerShares, upperShares, 0x31)};
}

// As four::Filter. A level span's pixels all have the share down of its row.
FM_WIDE __m256i Filter(__m256i upperLeft, __m256i upperRight, __m256i lowerLeft, __m256i lowerRight,
                       const Shares& across, const Shares& down) {
  const __m256i low =
      Mix(Mix(Low(upperLeft), Low(upperRight), across.low), Mix(Low(lowerLeft), Low(lowerRight), across.low), down.low);
  const __m256i high = Mix(Mix(High(upperLeft), High(upperRight), across.high),
                           Mix(High(lowerLeft), High(lowerRight), across.high), down.high);
  return _mm256_packus_epi16(low, high);
}

// As four::Blend.
FM_WIDE void Blend(__m256i colors, Pixel tint, Pixel* target) {
  const bool white = tint == kOpaqueWhite;
  if (white && AllEqual(_mm256_srli_epi32(colors, 24), _mm256_set1_epi32(255))) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(target), colors);
    return;
  }
  if (AllEqual(colors, _mm256_setzero_si256())) return;
  __m256i low = Low(colors), high = High(colors);
  if (!white) {
    const __m256i tints = Low(_mm256_set1_epi32(static_cast<int>(tint)));
    low = DivideBy255(_mm256_mullo_epi16(low, tints));
    high = DivideBy255(_mm256_mullo_epi16(high, tints));
  }
  const __m256i targets = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(target));
  const __m256i alphaLow = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(low, 0xff), 0xff);
  const __m256i alphaHigh = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(high, 0xff), 0xff);
  const __m256i keptLow =
      DivideBy255(_mm256_mullo_epi16(Low(targets), _mm256_sub_epi16(_mm256_set1_epi16(255), alphaLow)));
  const __m256i keptHigh =
      DivideBy255(_mm256_mullo_epi16(High(targets), _mm256_sub_epi16(_mm256_set1_epi16(255), alphaHigh)));
  const __m256i rest = _mm256_packus_epi16(keptLow, keptHigh);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(target), _mm256_add_epi32(_mm256_packus_epi16(low, high), rest));
}

FM_WIDE __m128i TwoPairs(const Pixel* row, std::int64_t first, std::int64_t second) {
  return _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + (first >> kFractionBits))),
                            _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + (second >> kFractionBits))));
}

// The texel at each of eight positions along a row, and the one beside it, as the left ones and the right ones.
FM_WIDE void Pairs(const Pixel* row, const std::int64_t (&x)[8], __m256i& left, __m256i& right) {
  // Pixels 0, 1, 4 and 5 in one register, 2, 3, 6 and 7 in the other, so that each half shuffles into four in order.
  const __m256 first = _mm256_castsi256_ps(_mm256_set_m128i(TwoPairs(row, x[4], x[5]), TwoPairs(row, x[0], x[1])));
  const __m256 second = _mm256_castsi256_ps(_mm256_set_m128i(TwoPairs(row, x[6], x[7]), TwoPairs(row, x[2], x[3])));
  left = _mm256_castps_si256(_mm256_shuffle_ps(first, second, _MM_SHUFFLE(2, 0, 2, 0)));
  right = _mm256_castps_si256(_mm256_shuffle_ps(first, second, _MM_SHUFFLE(3, 1, 3, 1)));
}

// As Pairs, with a row for each position.
FM_WIDE void Pairs(const Pixel* const (&rows)[8], const std::int64_t (&x)[8], __m256i& left, __m256i& right) {
  const auto two = [&](int k, int l) {
    return _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(rows[k] + (x[k] >> kFractionBits))),
                              _mm_loadl_epi64(reinterpret_cast<const __m128i*>(rows[l] + (x[l] >> kFractionBits))));
  };
  const __m256 first = _mm256_castsi256_ps(_mm256_set_m128i(two(4, 5), two(0, 1)));
  const __m256 second = _mm256_castsi256_ps(_mm256_set_m128i(two(6, 7), two(2, 3)));
  left = _mm256_castps_si256(_mm256_shuffle_ps(first, second, _MM_SHUFFLE(2, 0, 2, 0)));
  right = _mm256_castps_si256(_mm256_shuffle_ps(first, second, _MM_SHUFFLE(3, 1, 3, 1)));
}

// A span of one to seven pixels is drawn as eight too, into a copy of theirs, the others dropped, as Span::Draw does
// the last one to three of a span with four.
struct Rest {
  Rest(Pixel* pixel, Pixel* end) : pixel(pixel), count(end - pixel) { std::copy(pixel, end, copy); }
  ~Rest() { std::copy(copy, copy + count, pixel); }

  Pixel* pixel;
  std::ptrdiff_t count;
  Pixel copy[8] = {};
};

// Filters eight pixels from their corners, as Span::BlendFour does four, and blends them in. Mixing equal texels gives
// them back, so that eight flat pixels skip the filter.
FM_WIDE void FilterAndBlend(__m256i a, __m256i b, __m256i c, __m256i d, const Shares& across, const Shares& down,
                            Pixel tint, Pixel* target) {
  const __m256i differ =
      _mm256_or_si256(_mm256_xor_si256(a, b), _mm256_or_si256(_mm256_xor_si256(a, c), _mm256_xor_si256(a, d)));
  if (AllEqual(differ, _mm256_setzero_si256())) return Blend(a, tint, target);
  Blend(Filter(a, b, c, d, across, down), tint, target);
}

// Draws eight pixels of a level span from its next one on, and moves past them.
FM_WIDE void DrawEight(Span<true>& span, TexelPoint step, const Axis& alongX, const Shares& down, Pixel tint,
                       Pixel* target) {
  constexpr std::int64_t kTexel = std::int64_t{1} << kFractionBits;
  std::int64_t& at = span.At().x;
  __m256i a, b, c, d;
  Shares across;
  if (step.x == kTexel && at >= 0 && at + 7 * kTexel <= span.LastX()) {
    // A texel a pixel, as text is drawn, and none clamped: the texels lie side by side, as do the ones beside them.
    const std::ptrdiff_t first = at >> kFractionBits;
    a = Load(span.Upper() + first);
    b = Load(span.Upper() + first + 1);
    c = Load(span.Lower() + first);
    d = Load(span.Lower() + first + 1);
    const __m256i share = _mm256_set1_epi16(static_cast<std::int16_t>(Span<true>::ShareOf(at)));
    across = Shares(share, share);
  } else {
    std::int64_t x[8];
    across = Positions(at, alongX, x);
    Pairs(span.Upper(), x, a, b);
    Pairs(span.Lower(), x, c, d);
  }
  at += 8 * step.x;
  FilterAndBlend(a, b, c, d, across, down, tint, target);
}

// The same for a turned span, whose pixels each take rows of their own.
FM_WIDE void DrawEight(Span<false>& span, TexelPoint step, const Axis& alongX, const Axis& alongY, Pixel tint,
                       Pixel* target) {
  TexelPoint& next = span.At();
  const Pixel* const texels = span.Texels();
  const int width = span.Width();
  std::int64_t x[8], y[8];
  const Shares across = Positions(next.x, alongX, x);
  const Shares down = Positions(next.y, alongY, y);
  const Pixel* uppers[8];
  const Pixel* lowers[8];
  for (int k = 0; k < 8; ++k) {
    uppers[k] = texels + std::ptrdiff_t{y[k] >> kFractionBits} * width;
    lowers[k] = uppers[k] + width;
  }
  next.x += 8 * step.x;
  next.y += 8 * step.y;
  __m256i a, b, c, d;
  Pairs(uppers, x, a, b);
  Pairs(lowers, x, c, d);
  FilterAndBlend(a, b, c, d, across, down, tint, target);
}

// Draws [pixel, end) eight at a time, from the span's position at `pixel`, with what DrawEight takes besides. Where
// eight do not divide a span of eight or more, its last eight are drawn once more at the end, over what they held
// before the span was drawn: each of them comes out as it did the first time, and the last pixels need no copy in and
// out of a length that only the span knows, which the idle park's many short spans paid for in branches.
template <bool kLevel, typename... Setup>
FM_WIDE void DrawGroups(Span<kLevel>& span, Pixel* pixel, Pixel* end, const Setup&... setup) {
  const std::ptrdiff_t count = end - pixel;
  if (count < 8) {
    Rest rest(pixel, end);
    DrawEight(span, setup..., rest.copy);
    return;
  }
  const TexelPoint first = span.At(), step = span.Step();
  const __m256i before = Load(end - 8);
  for (; end - pixel >= 8; pixel += 8) DrawEight(span, setup..., pixel);
  if (pixel == end) return;
  span.At() = {first.x + (count - 8) * step.x, first.y + (count - 8) * step.y};
  alignas(32) Pixel last[8];
  _mm256_store_si256(reinterpret_cast<__m256i*>(last), before);
  DrawEight(span, setup..., last);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(end - 8), Load(last));
}

// A span shorter than a tile is drawn whole: looking up where its clear ends lie cost more than the few groups that it
// spared, which Blend leaves early where their texels are clear.
constexpr std::ptrdiff_t kShortSpan = 32;

#undef FM_WIDE

}  // namespace eight

// DrawSpan<true>, eight pixels at a time.
[[gnu::target("avx2")]] void DrawLevelSpanWide(const SoftwareTexture& texture, TexelPoint at, TexelPoint step,
                                               Pixel tint, Pixel* pixel, Pixel* end) {
  Span<true> span(texture, at, step, tint);
  if (end - pixel >= eight::kShortSpan && !span.SkipClearEnds(pixel, end)) return;
  span.TakeRows(pixel, end);
  const __m256i shareDown = _mm256_set1_epi16(static_cast<std::int16_t>(span.ShareDown()));
  const eight::Shares down(shareDown, shareDown);
  const eight::Axis alongX(step.x, span.LastX());
  eight::DrawGroups(span, pixel, end, step, alongX, down, tint);
}

// DrawSpan<false>, eight pixels at a time.
[[gnu::target("avx2")]] void DrawTurnedSpanWide(const SoftwareTexture& texture, TexelPoint at, TexelPoint step,
                                                Pixel tint, Pixel* pixel, Pixel* end) {
  Span<false> span(texture, at, step, tint);
  if (end - pixel >= eight::kShortSpan && !span.SkipClearEnds(pixel, end)) return;
  const eight::Axis alongX(step.x, span.LastX()), alongY(step.y, span.LastY());
  eight::DrawGroups(span, pixel, end, step, alongX, alongY, tint);
}
#endif

bool HasWideRegisters() {
#if defined(FM_EIGHT_AT_A_TIME)
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
#else
  return false;
#endif
}

// The drawers of level spans and of turned ones.
struct SpanDrawers {
  SpanDrawer level;
  SpanDrawer turned;
};

SpanDrawers ChooseSpanDrawers(bool wide) {
#if defined(FM_EIGHT_AT_A_TIME)
  if (wide && HasWideRegisters()) return {DrawLevelSpanWide, DrawTurnedSpanWide};
#endif
  return {DrawSpan<true>, DrawSpan<false>};
}

}  // namespace

// Read by every thread that draws, and changed only by tests, between frames.
std::atomic<SpanDrawer> levelSpans{ChooseSpanDrawers(true).level};
std::atomic<SpanDrawer> turnedSpans{ChooseSpanDrawers(true).turned};

void FillSpan(Pixel color, Pixel* pixel, Pixel* end) {
  if (color >> 24 == 255) return std::fill(pixel, end, color);
#if defined(__SSE2__)
  const __m128i colors = _mm_set1_epi32(static_cast<int>(color));
  for (; end - pixel >= 4; pixel += 4) four::Blend(colors, kOpaqueWhite, pixel);
#endif
  for (; pixel != end; ++pixel) *pixel = Over(color, *pixel);
}

bool DrawEightAtATime(bool wide) {
  const SpanDrawers drawers = ChooseSpanDrawers(wide);
  levelSpans = drawers.level;
  turnedSpans = drawers.turned;
  return drawers.level != DrawSpan<true>;
}

SpanWidth ActiveSpanWidth() {
#if defined(__SSE2__)
  return levelSpans.load() == DrawSpan<true> ? SpanWidth::kFour : SpanWidth::kEight;
#else
  return SpanWidth::kOne;
#endif
}

}  // namespace fm
