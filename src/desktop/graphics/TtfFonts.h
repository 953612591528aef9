// Quicksand Bold on SDL2_ttf, with DejaVu Sans Bold for the characters that it lacks.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/Fonts.h"

namespace fm {

struct FontFiles {
  std::string main = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
  std::string fallback = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

// A FatalError when the main font cannot be read, and when a character needs the fallback and it cannot be. Each is
// read whole through the bounded read, so that a pipe, a device or a huge file in a font's place is refused as a
// missing font is. With a cache folder, what the fonts give is kept in it between runs, and the fonts are opened only
// once something is asked that it does not hold.
std::unique_ptr<Fonts> CreateTtfFonts(const std::string& cacheFolder = "", const FontFiles& files = {});

}  // namespace fm
