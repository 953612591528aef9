// Quicksand Bold on SDL2_ttf, with DejaVu Sans Bold for the characters that it lacks.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/Fonts.h"

namespace fm {

// A FatalError when Quicksand is not installed. With a cache folder, what the fonts give is kept in it between runs,
// and the fonts are opened only once something is asked that it does not hold.
std::unique_ptr<Fonts> CreateTtfFonts(const std::string& cacheFolder = "");

}  // namespace fm
