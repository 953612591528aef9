// Quicksand Bold on SDL2_ttf, with DejaVu Sans Bold for the characters that it lacks.
#pragma once

#include "engine/platform/Fonts.h"

namespace fm {

// A FatalError when Quicksand is not installed.
std::unique_ptr<Fonts> CreateTtfFonts();

}  // namespace fm
