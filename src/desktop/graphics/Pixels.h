// Conversions between the engine's bitmaps, SDL's surfaces and the pixels that textures hold.
#pragma once

#include "desktop/Owned.h"
#include "engine/platform/Graphics.h"

struct SDL_Surface;

namespace fm {

// 0xAARRGGBB, the colours multiplied by the alpha: filtered like that, an edge takes no colour from the clear pixels
// beside it.
using Pixel = std::uint32_t;

Pixel ToPixel(Color color);
// `target` is where the top left pixel goes, among rows of that width.
void WritePixels(const Bitmap& bitmap, Pixel* target, int targetWidth);
// Whether the bitmap, placed at x and y, lies within a texture of that size.
bool FitsInto(PixelSize size, int x, int y, const Bitmap& bitmap);

void FreeSurface(SDL_Surface* surface);
using Surface = Owned<SDL_Surface, FreeSurface>;

std::optional<Bitmap> ToBitmap(SDL_Surface& surface);
// Shares the bitmap's memory, for reading.
Surface ViewOf(const Bitmap& bitmap);

}  // namespace fm
