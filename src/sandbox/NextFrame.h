// How the stand-ins answer: later, as a real service would.
#pragma once

#include "engine/core/Base.h"

namespace fm {

// Runs the action in the next frame, unless the run ends first.
void RunNextFrame(Action action);

}  // namespace fm
