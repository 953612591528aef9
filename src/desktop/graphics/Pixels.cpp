/*
 * Colours and bitmaps come in with straight alpha and leave as premultiplied pixels, through one
 * shared rounding, so a tint and a texel of equal colour match. Surfaces pass to and from bitmaps
 * as tightly packed RGBA bytes, four a pixel, still unmultiplied. No state is kept between calls.
 */
#include "desktop/graphics/Pixels.h"

#include <SDL_surface.h>

#include <algorithm>

#include "engine/core/Numeric.h"

namespace fm {
namespace {

Pixel Premultiplied(Pixel red, Pixel green, Pixel blue, Pixel alpha) {
  // Rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100. A channel never exceeds its
  // alpha, which blending by plain addition relies on.
  const auto scaled = [alpha](Pixel channel) { return (channel * alpha + 127) / 255; };
  return alpha << 24 | scaled(red) << 16 | scaled(green) << 8 | scaled(blue);
}

}  // namespace

Pixel ToPixel(Color color) {
  // Most quads are drawn opaque white, and every quad of every frame is hashed by its colour.
  if (color.r == 1 && color.g == 1 && color.b == 1 && color.a == 1) return 0xffffffff;
  const auto byte = [](float channel) { return SaturatingCast<std::uint8_t>(channel * 255 + 0.5f); };
  return Premultiplied(byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

// Checks no bounds: FitsInto must hold first.
void WritePixels(const Bitmap& bitmap, Pixel* target, int targetWidth) {
  const std::uint8_t* source = bitmap.pixels.data();
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x, source += 4) {
      target[y * targetWidth + x] = Premultiplied(source[0], source[1], source[2], source[3]);
    }
  }
}

bool FitsInto(PixelSize size, int x, int y, const Bitmap& bitmap) {
  // Subtracting x, rather than adding it to the width, cannot overflow once x is known not to be
  // negative.
  return x >= 0 && y >= 0 && bitmap.width > 0 && bitmap.height > 0 && bitmap.width <= size.width - x &&
         bitmap.height <= size.height - y &&
         std::ssize(bitmap.pixels) == std::ptrdiff_t{bitmap.width} * bitmap.height * 4;
}

void FreeSurface(SDL_Surface* surface) {
  SDL_FreeSurface(surface);
}

std::optional<Bitmap> ToBitmap(SDL_Surface& surface) {
  const bool ready = surface.format->format == SDL_PIXELFORMAT_RGBA32;
  // Stays null for a ready surface, which remains the caller's to free.
  const Surface converted(ready ? nullptr : SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
  const SDL_Surface* rgba = ready ? &surface : converted.get();
  if (!rgba) return std::nullopt;
  Bitmap bitmap{rgba->w, rgba->h};
  bitmap.pixels.reserve(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
  for (std::ptrdiff_t y = 0; y < rgba->h; ++y) {
    // Rows may be padded: three pixels take 12 bytes, yet the pitch may be 16.
    const std::uint8_t* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    bitmap.pixels.insert(bitmap.pixels.end(), row, row + std::ptrdiff_t{rgba->w} * 4);
  }
  return bitmap;
}

// The bitmap must outlive the view, its pixels not reallocated meanwhile.
Surface ViewOf(const Bitmap& bitmap) {
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.width,
                                                    bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
}

}  // namespace fm
