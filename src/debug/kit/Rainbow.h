// The pastel colours that tell neighbouring debug buttons apart.
#pragma once

#include "engine/core/Geometry.h"

namespace fm::Rainbow {

// Repeats after sixty colours.
Color NextColor();

}  // namespace fm::Rainbow
