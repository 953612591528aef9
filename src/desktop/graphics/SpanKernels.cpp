#include "desktop/graphics/SpanKernels.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "desktop/graphics/Lanes.h"
#include "desktop/graphics/SoftwareTexture.h"

namespace fm {
namespace {

using lanes::kOpaqueWhite;

// A pixel's four channels in 16 bits each, so that one multiplication scales them all.
using Lanes = std::uint64_t;
constexpr Lanes kLaneMask = 0x00ff00ff00ff00ff;
constexpr Lanes kLaneHalf = 0x0080008000800080;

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
// loop calls for every pixel are inlined by force, so that no pixel pays for a call, whatever the compiler would
// choose.
struct Corners {
  Pixel upperLeft, upperRight, lowerLeft, lowerRight;
  unsigned across, down;
};

[[gnu::always_inline]] inline Corners CornersAt(const Pixel* upper, const Pixel* lower, const Neighbours& rows,
                                                const Neighbours& columns) {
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

  // Draws [pixel, end) from the next pixel on, one pixel at a time: the drawer that the wide ones match.
  [[gnu::always_inline]] void DrawOneAtATime(Pixel* pixel, Pixel* end) {
    for (; pixel != end; ++pixel, at_.x += step_.x, at_.y += step_.y) {
      if constexpr (!kLevel) {
        rows_ = Neighbours(at_.y, height_);
        upper_ = texels_ + std::ptrdiff_t{rows_.first} * width_;
        lower_ = texels_ + std::ptrdiff_t{rows_.second} * width_;
      }
      const Pixel color = Filtered(CornersAt(upper_, lower_, rows_, Neighbours(at_.x, width_)));
      if (color != 0) *pixel = Over(tint_ == kOpaqueWhite ? color : Tinted(color, tint_), *pixel);
    }
  }

  // Draws [pixel, end) from the next pixel on, a group of pixels at a time. Where the group does not divide a span at
  // least as long, its last group is drawn once more at the end, over what it held before the span was drawn: each of
  // those pixels comes out as it did the first time, and the last pixels need no copy in and out of a length that
  // only the span knows, whose branches every short span would pay for. A shorter span is drawn into a copy of its
  // pixels, the others dropped.
  template <int kPixels>
  [[gnu::always_inline]] void DrawGroups(Pixel* pixel, Pixel* end) {
    using Group = lanes::Group<kPixels>;
    const Along<kPixels> along(*this);
    const std::ptrdiff_t count = end - pixel;
    if (count < kPixels) {
      Pixel copy[kPixels] = {};
      std::copy(pixel, end, copy);
      DrawGroup(along, copy);
      std::copy(copy, copy + count, pixel);
      return;
    }
    const TexelPoint first = at_;
    const typename Group::Pixels before = Group::Load(end - kPixels);
    for (; end - pixel >= kPixels; pixel += kPixels) DrawGroup(along, pixel);
    if (pixel == end) return;
    at_ = {first.x + (count - kPixels) * step_.x, first.y + (count - kPixels) * step_.y};
    Pixel last[kPixels];
    Group::Store(before, last);
    DrawGroup(along, last);
    std::copy(last, last + kPixels, end - kPixels);
  }

 private:
  // What a group's positions take from the span, worked out once for it: a level span's pixels all have the share
  // down of its row.
  template <int kPixels>
  struct Along {
    using Group = lanes::Group<kPixels>;
    [[gnu::always_inline]] explicit Along(const Span& span) : x(Group::Axis::Of(span.step_.x, span.beforeLast_)) {
      if constexpr (kLevel) {
        down = Group::Everywhere(span.rows_.weight);
      } else {
        y = Group::Axis::Of(span.step_.y, span.aboveLast_);
      }
    }

    typename Group::Axis x;
    typename Group::Axis y;
    typename Group::Channels down;
  };

  // Draws a group of pixels from the next on, and moves past them.
  template <int kPixels>
  [[gnu::always_inline]] void DrawGroup(const Along<kPixels>& along, Pixel* target) {
    using Group = lanes::Group<kPixels>;
    constexpr std::int64_t kTexel = std::int64_t{1} << kFractionBits;
    typename Group::Pixels a, b, c, d;
    typename Group::Channels across, down;
    std::int64_t x[kPixels];
    if constexpr (kLevel) {
      down = along.down;
      if (step_.x == kTexel && at_.x >= 0 && at_.x + (kPixels - 1) * kTexel <= beforeLast_) {
        // A texel a pixel, as text is drawn, and none clamped: the texels lie side by side, as do the ones beside
        // them.
        const std::ptrdiff_t first = at_.x >> kFractionBits;
        a = Group::Load(upper_ + first);
        b = Group::Load(upper_ + first + 1);
        c = Group::Load(lower_ + first);
        d = Group::Load(lower_ + first + 1);
        across = Group::Everywhere(ShareOf(at_.x));
      } else {
        across = Group::Positions(at_.x, along.x, x);
        Group::TexelPairs([&](int) { return upper_; }, x, a, b);
        Group::TexelPairs([&](int) { return lower_; }, x, c, d);
      }
    } else {
      // Each pixel takes rows of its own, by the slots that the positions come in. Past the last row, a texture keeps
      // a row of clear texels for the lower.
      std::int64_t y[kPixels];
      across = Group::Positions(at_.x, along.x, x);
      down = Group::Positions(at_.y, along.y, y);
      const Pixel* uppers[kPixels];
      for (int slot = 0; slot < kPixels; ++slot) {
        uppers[slot] = texels_ + std::ptrdiff_t{y[slot] >> kFractionBits} * width_;
      }
      Group::TexelPairs([&](int slot) { return uppers[slot]; }, x, a, b);
      Group::TexelPairs([&](int slot) { return uppers[slot] + width_; }, x, c, d);
    }
    at_.x += kPixels * step_.x;
    at_.y += kPixels * step_.y;
    Group::Blend(Group::Filter(a, b, c, d, across, down), tint_, target);
  }

  // A position clamped into the texture, as Neighbours clamps it. The texel beside it, and the row below, are read
  // with it even where Neighbours would take the same one again, as its share is then nought: mixed in at nothing,
  // they change nothing. Past the last texel of the last row, a texture keeps a row's worth of clear ones for them.
  std::int64_t ClampX(std::int64_t x) const { return std::clamp<std::int64_t>(x, 0, beforeLast_); }

  // The share of the second texel at a position, in 256ths.
  static unsigned ShareOf(std::int64_t position) { return position >> (kFractionBits - 8) & 255; }

  const SoftwareTexture& texture_;
  const Pixel* texels_;
  int width_;
  int height_;
  Neighbours rows_;
  TexelPoint at_;
  TexelPoint step_;
  Pixel tint_;
  // The furthest positions that ClampX and Group::Positions give.
  std::int64_t beforeLast_;
  std::int64_t aboveLast_;
  // The rows of a level span, and those of the last pixel drawn one at a time.
  const Pixel* upper_;
  const Pixel* lower_;
};

template <bool kLevel>
void DrawOneAtATime(const SoftwareTexture& texture, TexelPoint at, TexelPoint step, Pixel tint, Pixel* pixel,
                    Pixel* end) {
  Span<kLevel> span(texture, at, step, tint);
  if (!span.SkipClearEnds(pixel, end)) return;
  if constexpr (kLevel) span.TakeRows(pixel, end);
  span.DrawOneAtATime(pixel, end);
}

template <int kPixels, bool kLevel>
[[gnu::always_inline]] inline void DrawManyAtATime(const SoftwareTexture& texture, TexelPoint at, TexelPoint step,
                                                   Pixel tint, Pixel* pixel, Pixel* end) {
  // Eight at a time, a span shorter than a tile is drawn whole: looking up where its clear ends lie costs more than the
  // few groups that it spares, which Blend leaves early where their texels are clear. Four at a time, the groups that
  // it spares cost more than the looking up.
  constexpr std::ptrdiff_t kShortSpan = kPixels == 8 ? 32 : 0;
  Span<kLevel> span(texture, at, step, tint);
  if (end - pixel >= kShortSpan && !span.SkipClearEnds(pixel, end)) return;
  if constexpr (kLevel) span.TakeRows(pixel, end);
  span.template DrawGroups<kPixels>(pixel, end);
}

template <bool kLevel>
void DrawFourAtATime(const SoftwareTexture& texture, TexelPoint at, TexelPoint step, Pixel tint, Pixel* pixel,
                     Pixel* end) {
  DrawManyAtATime<4, kLevel>(texture, at, step, tint, pixel, end);
}

#if defined(__x86_64__)
// In the wider registers that most processors have, chosen as the program starts.
template <bool kLevel>
[[gnu::target("avx2")]] void DrawEightAtATime(const SoftwareTexture& texture, TexelPoint at, TexelPoint step,
                                              Pixel tint, Pixel* pixel, Pixel* end) {
  DrawManyAtATime<8, kLevel>(texture, at, step, tint, pixel, end);
}

bool HasEightLanes() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
}
#endif

// The drawers of level spans and of turned ones.
struct SpanDrawers {
  SpanWidth width;
  SpanDrawer level;
  SpanDrawer turned;
};

SpanDrawers DrawersUpTo(SpanWidth widest) {
#if defined(__x86_64__)
  if (widest == SpanWidth::kEight && HasEightLanes()) {
    return {SpanWidth::kEight, DrawEightAtATime<true>, DrawEightAtATime<false>};
  }
#endif
  if (widest == SpanWidth::kOne) return {SpanWidth::kOne, DrawOneAtATime<true>, DrawOneAtATime<false>};
  return {SpanWidth::kFour, DrawFourAtATime<true>, DrawFourAtATime<false>};
}

std::atomic<SpanWidth> activeWidth{DrawersUpTo(SpanWidth::kEight).width};

}  // namespace

std::atomic<SpanDrawer> levelSpans{DrawersUpTo(SpanWidth::kEight).level};
std::atomic<SpanDrawer> turnedSpans{DrawersUpTo(SpanWidth::kEight).turned};

void FillSpan(Pixel color, Pixel* pixel, Pixel* end) {
  if (color >> 24 == 255) return std::fill(pixel, end, color);
  using Group = lanes::Group<4>;
  const Group::Pixels colors = Group::Pixels{} + color;
  for (; end - pixel >= 4; pixel += 4) Group::Blend(colors, kOpaqueWhite, pixel);
  for (; pixel != end; ++pixel) *pixel = Over(color, *pixel);
}

SpanWidth UseSpanWidth(SpanWidth widest) {
  const SpanDrawers drawers = DrawersUpTo(widest);
  levelSpans = drawers.level;
  turnedSpans = drawers.turned;
  activeWidth = drawers.width;
  return drawers.width;
}

SpanWidth ActiveSpanWidth() {
  return activeWidth.load(std::memory_order_relaxed);
}

}  // namespace fm
