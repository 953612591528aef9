// The span drawers, which fill a row of pixels from a texture, filtered and tinted, and blend it over what is there.
#pragma once

#include <atomic>
#include <cstdint>

#include "desktop/graphics/Pixels.h"

namespace fm {

class SoftwareTexture;

// Positions in a texture, counted in texels from the first one's centre.
constexpr int kFractionBits = 24;
struct TexelPoint {
  std::int64_t x;
  std::int64_t y;
};

// Draws the pixels [pixel, end) of a row from the texture, the first at `at` and each next one `step` further.
using SpanDrawer = void (*)(const SoftwareTexture&, TexelPoint, TexelPoint, Pixel, Pixel*, Pixel*);

// The drawers of spans that keep to a row of the texture, and of those that cross its rows. Read by every thread that
// draws, and changed only between frames.
extern std::atomic<SpanDrawer> levelSpans;
extern std::atomic<SpanDrawer> turnedSpans;

// Blends one colour over the pixels [pixel, end).
void FillSpan(Pixel color, Pixel* pixel, Pixel* end);

// Spans are drawn eight pixels at a time where the processor has registers that wide, and four at a time otherwise,
// with the same pixels either way. Chooses the wider where it can when `wide`, and answers whether it does.
bool DrawEightAtATime(bool wide);

// How many pixels a span drawer takes at a time.
enum class SpanWidth { kOne = 1, kFour = 4, kEight = 8 };
// The drawer that spans are drawn with now.
SpanWidth ActiveSpanWidth();

}  // namespace fm
