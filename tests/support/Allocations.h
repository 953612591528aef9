// For code that promises to leave the heap alone.
#pragma once

#include "engine/core/Base.h"

namespace fm {

// How often this thread allocated while `work` ran.
int CountAllocations(const Action& work);

}  // namespace fm
