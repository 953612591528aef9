// The span drawers: a row of a quad's pixels, each filtered from the four texels nearest its centre and laid over the
// target. They draw one, four or eight pixels at a time, with the same pixels whichever draws.
#pragma once

#include <atomic>
#include <cstdint>

#include "desktop/graphics/Pixels.h"

namespace fm {

class SoftwareTexture;

// Positions in a texture, counted in texels from the first one's centre, in fixed point.
constexpr int kFractionBits = 24;
struct TexelPoint {
  std::int64_t x;
  std::int64_t y;
};

// Draws the pixels [pixel, end) of one row, tinted, from the texture at `at` on, each `step` on from the one before.
// The texture's columns must be up to date, and a turned span takes it in full.
using SpanDrawer = void (*)(const SoftwareTexture& texture, TexelPoint at, TexelPoint step, Pixel tint, Pixel* pixel,
                            Pixel* end);
// For spans along one row of the texture, where `step.y` is nought, and for all others. Read by every thread that
// draws, and changed only between frames.
extern std::atomic<SpanDrawer> levelSpans;
extern std::atomic<SpanDrawer> turnedSpans;

// Lays a colour over [pixel, end).
void FillSpan(Pixel color, Pixel* pixel, Pixel* end);

// How many pixels a span drawer takes at a time.
enum class SpanWidth { kOne = 1, kFour = 4, kEight = 8 };
// Draws spans with the widest drawer the processor has, up to `widest`, and answers the one chosen. Between frames.
SpanWidth UseSpanWidth(SpanWidth widest);
SpanWidth ActiveSpanWidth();

}  // namespace fm
