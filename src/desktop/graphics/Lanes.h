// The arithmetic of drawing a group of four or eight pixels at once, written once for both. A pixel's channels are
// split into two sets of 16-bit lanes, blue and red in one, green and alpha in the other, and go through the steps of
// the one-pixel drawer's arithmetic, so that a pixel comes out the same however many are drawn beside it. Every vector
// is as wide as the group's pixels, which takes no shuffling of bytes to widen or narrow the channels, and becomes the
// registers of the function that it is inlined into: SSE2 for four, AVX2 for eight where that function is built for
// it, NEON on arm64. All of it is inlined by force, as the drawers call it for every group.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

#if defined(__x86_64__)
// For the processors' own builtins, which it declares.
#include <immintrin.h>
#endif

#include "desktop/graphics/Pixels.h"
#include "desktop/graphics/SpanKernels.h"

// GCC warns that vectors wider than the baseline's registers would be passed differently between functions; these
// never are, being inlined.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace fm::lanes {

static_assert(std::endian::native == std::endian::little, "a pixel's channels are taken as its bytes, alpha last");

constexpr Pixel kOpaqueWhite = 0xffffffff;

// `count` lanes of `Lane`, as a type that the size of a group can name.
template <typename Lane, int count>
struct VectorType {
  typedef Lane type __attribute__((vector_size(sizeof(Lane) * count)));
};
template <typename Lane, int count>
using Vector = typename VectorType<Lane, count>::type;

#define FM_LANES [[gnu::always_inline]] static inline

// The same bits as a vector of another type and the same size: GCC's casts between vectors reinterpret them. Its
// std::bit_cast would do as much, but the undefined behaviour sanitizer takes it for a load from a wrong address.
template <typename To, typename From>
[[gnu::always_inline]] inline To As(From vector) {
  static_assert(sizeof(To) == sizeof(From));
  return (To)vector;
}

template <int kPixels>
struct Group {
  static_assert(kPixels == 4 || kPixels == 8);

  using Pixels = Vector<std::uint32_t, kPixels>;
  // Two channels of each pixel, or a share of 256 for both.
  using Channels = Vector<std::uint16_t, 2 * kPixels>;
  // A position along an axis for each of half the group's pixels, or a texel and the one beside it.
  using Half = Vector<std::int64_t, kPixels / 2>;
  using Pairs = Vector<std::uint64_t, kPixels / 2>;

  // Blue and red, and green and alpha, each in the low byte of its lane.
  struct Split {
    FM_LANES Split Of(Pixels group) {
      const Channels lanes = As<Channels>(group);
      return {lanes & 0xff, lanes >> 8};
    }
    // Every lane must be a byte's value already.
    FM_LANES Pixels Join(Channels even, Channels odd) { return As<Pixels>(even | odd << 8); }

    Channels even;
    Channels odd;
  };

  FM_LANES Pixels Load(const Pixel* pixels) {
    Pixels group;
    std::memcpy(&group, pixels, sizeof group);
    return group;
  }

  FM_LANES void Store(Pixels group, Pixel* pixels) { std::memcpy(pixels, &group, sizeof group); }

  FM_LANES bool AllZero(Pixels group) {
#if defined(__x86_64__)
    // The processors' own tests of a whole register: ptest for eight, which is AVX, as every processor with AVX2 has;
    // a comparison and the mask of its bytes for four, as SSE2 has no ptest.
    if constexpr (kPixels == 8) {
      using Longs = Vector<long long, 4>;
      return __builtin_ia32_ptestz256(As<Longs>(group), As<Longs>(group));
    } else {
      using Ints = Vector<int, 4>;
      using Chars = Vector<char, 16>;
      return __builtin_ia32_pmovmskb128(As<Chars>(As<Ints>(group) == 0)) == 0xffff;
    }
#else
    const Pairs pairs = As<Pairs>(group);
    if constexpr (kPixels == 8) {
      using Two = Vector<std::uint64_t, 2>;
      const Two halves = __builtin_shufflevector(pairs, pairs, 0, 1) | __builtin_shufflevector(pairs, pairs, 2, 3);
      return (halves[0] | halves[1]) == 0;
    } else {
      return (pairs[0] | pairs[1]) == 0;
    }
#endif
  }

  // Takes every lane, a product of two bytes, back to a byte.
  FM_LANES Channels DivideBy255(Channels lanes) {
    lanes += 128;
    return (lanes + (lanes >> 8)) >> 8;
  }

  // `weights` are the shares of `to`, in 256ths. No sum exceeds 255 × 256 + 128, so none wraps.
  FM_LANES Channels Mix(Channels from, Channels to, Channels weights) {
    return (from * (256 - weights) + to * weights + 128) >> 8;
  }

  // Spread as 32 bits, each holding the share twice, so that the compiler broadcasts one value to every lane.
  FM_LANES Channels Everywhere(unsigned share) {
    return As<Channels>(Pixels{} + (share | share << 16));
  }

  // The group's pixels are taken in an order of their own where they need a position each: for each four, the first
  // two in one register's 128 bits and the last two in another's, so that taking every other lane of the two within
  // 128 bits gives the four in order, which the processors do in one instruction. The slot of pixel 4q + r is
  // 2q + r in the first register for r < 2, and 2q + r - 2 in the second.
  static constexpr std::int64_t PixelInSlot(std::size_t slot) {
    const std::size_t half = kPixels / 2, inHalf = slot % half;
    return static_cast<std::int64_t>(inHalf / 2 * 4 + inHalf % 2 + (slot >= half ? 2 : 0));
  }

  // What a span's positions along one axis, `step` apart, take from it: the offset of each slot's pixel from the
  // first, and the furthest that positions are clamped to. Worked out once for the span.
  struct Axis {
    FM_LANES Axis Of(std::int64_t step, std::int64_t last) {
      return Of(step, last, std::make_index_sequence<kPixels / 2>());
    }

    template <std::size_t... slot>
    FM_LANES Axis Of(std::int64_t step, std::int64_t last, std::index_sequence<slot...>) {
      return {Half{PixelInSlot(slot) * step...}, Half{PixelInSlot(slot + kPixels / 2) * step...}, Half{} + last,
              (kPixels - 1) * step, last};
    }

    Half first;
    Half second;
    Half last;
    // From the first pixel's position to the last's, and the furthest position, for telling a group that needs no
    // clamping.
    std::int64_t across;
    std::int64_t furthest;
  };

  // The group's positions along an axis from `at` on, clamped to [0, last], into `positions` by slot; and the share
  // of the second texel at each, in 256ths, in the order of the pixels.
  FM_LANES Channels Positions(std::int64_t at, const Axis& axis, std::int64_t (&positions)[kPixels]) {
    // Positions only grow, or only shrink, along a span: where its first and last lie within the texture, all do,
    // as they do in most groups. SSE2 has no comparison of 64-bit lanes, so the four's drawer tells so once a group and
    // then clamps nothing; AVX2 compares them, and clamps every group without a branch.
#if defined(__x86_64__)
    constexpr bool kTellInside = kPixels == 4;
#else
    constexpr bool kTellInside = false;
#endif
    const std::int64_t end = at + axis.across;
    const bool inside = kTellInside && std::min(at, end) >= 0 && std::max(at, end) <= axis.furthest;
    const auto clamped = [&](Half offsets) {
      Half each = at + offsets;
      if (inside) return each;
      each = each < 0 ? Half{} : each;
      return each > axis.last ? axis.last : each;
    };
    const Half first = clamped(axis.first), second = clamped(axis.second);
    std::memcpy(positions, &first, sizeof first);
    std::memcpy(positions + kPixels / 2, &second, sizeof second);
    // The share in both halves of the lower 32 bits of each position's lane.
    const auto shares = [](Half each) {
      const Half share = each >> (kFractionBits - 8) & 255;
      return As<Pixels>(share | share << 16);
    };
    return As<Channels>(InOrder<0>(shares(first), shares(second)));
  }

  // The texel at each slot's position in the row that `rowOf(slot)` gives, as `left`, and the one beside it, as
  // `right`, in the order of the pixels.
  template <typename RowOf>
  FM_LANES void TexelPairs(const RowOf& rowOf, const std::int64_t (&x)[kPixels], Pixels& left, Pixels& right) {
    const auto pair = [&](int slot) {
      std::uint64_t texels;
      std::memcpy(&texels, rowOf(slot) + (x[slot] >> kFractionBits), sizeof texels);
      return texels;
    };
    using Two = Vector<std::uint64_t, 2>;
    const auto two = [&](int slot) { return Two{pair(slot), pair(slot + 1)}; };
    Pairs first, second;
    if constexpr (kPixels == 8) {
      first = __builtin_shufflevector(two(0), two(2), 0, 1, 2, 3);
      second = __builtin_shufflevector(two(4), two(6), 0, 1, 2, 3);
    } else {
      first = two(0);
      second = two(2);
    }
    left = InOrder<0>(As<Pixels>(first), As<Pixels>(second));
    right = InOrder<1>(As<Pixels>(first), As<Pixels>(second));
  }

  // Mixes the upper texels across, the lower ones across, and then the two down, as the one-pixel filter does. No
  // mix exceeds 255, so the lanes stay in 16 bits from one to the next. Mixing equal texels gives them back, so that
  // a flat group, as most of the art is, skips it all.
  FM_LANES Pixels Filter(Pixels upperLeft, Pixels upperRight, Pixels lowerLeft, Pixels lowerRight, Channels across,
                         Channels down) {
    if (AllZero((upperLeft ^ upperRight) | (upperLeft ^ lowerLeft) | (upperLeft ^ lowerRight))) return upperLeft;
    const Split a = Split::Of(upperLeft), b = Split::Of(upperRight), c = Split::Of(lowerLeft),
                d = Split::Of(lowerRight);
    return Split::Join(Mix(Mix(a.even, b.even, across), Mix(c.even, d.even, across), down),
                       Mix(Mix(a.odd, b.odd, across), Mix(c.odd, d.odd, across), down));
  }

  // Tints the colours and lays them over the target. A clear colour leaves the target as it was, as it does one
  // pixel at a time, and an opaque one replaces it.
  FM_LANES void Blend(Pixels colors, Pixel tint, Pixel* target) {
    const bool white = tint == kOpaqueWhite;
    if (white && AllZero(~colors & 0xff000000)) return Store(colors, target);
    if (AllZero(colors)) return;
    Split color = Split::Of(colors);
    if (!white) {
      const Split tints = Split::Of(Pixels{} + tint);
      color = {DivideBy255(color.even * tints.even), DivideBy255(color.odd * tints.odd)};
    }
    const Pixels alpha = As<Pixels>(color.odd) >> 16;
    const Channels clear = 255 - As<Channels>(alpha | alpha << 16);
    const Split under = Split::Of(Load(target));
    // Whole pixels are added, as the one-pixel blend adds them.
    Store((white ? colors : Split::Join(color.even, color.odd)) +
              Split::Join(DivideBy255(under.even * clear), DivideBy255(under.odd * clear)),
          target);
  }

 private:
  // Lane `lane` of each 64 bits of the two registers of slots, in the order of the pixels. Shuffled as floats, which
  // the compiler does in one instruction where it would take two for integers.
  template <int lane>
  FM_LANES Pixels InOrder(Pixels first, Pixels second) {
    using Floats = Vector<float, kPixels>;
    const Floats a = As<Floats>(first), b = As<Floats>(second);
    if constexpr (kPixels == 8) {
      return As<Pixels>(
          __builtin_shufflevector(a, b, lane, lane + 2, lane + 8, lane + 10, lane + 4, lane + 6, lane + 12, lane + 14));
    } else {
      return As<Pixels>(__builtin_shufflevector(a, b, lane, lane + 2, lane + 4, lane + 6));
    }
  }
};

#undef FM_LANES

}  // namespace fm::lanes
