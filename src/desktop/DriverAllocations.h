// D-Bus and graphics drivers keep a few blocks for good, which look like leaks once SDL has unloaded them. The debug
// build's leak check passes over what is allocated while one of these lives.
#pragma once

#if FM_DEBUG
#include <sanitizer/lsan_interface.h>
#endif

namespace fm {

struct [[maybe_unused]] DriverAllocations {
#if FM_DEBUG
  __lsan::ScopedDisabler disabler;
#endif
};

}  // namespace fm
