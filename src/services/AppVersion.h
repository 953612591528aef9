// The application's version as outside services take it.
#pragma once

#include <string>

namespace fm {

// At most three numbers: "1.4.2.117" is given as "1.4.2".
std::string ShortAppVersion();

}  // namespace fm
