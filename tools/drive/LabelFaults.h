// Finds the texts that a player should never see.
#pragma once

#include <string>
#include <vector>

namespace fm {

// A line for each visible label that overflows, or shows a text key, a placeholder, a raw tag or a number gone wrong.
std::vector<std::string> LabelFaults();

}  // namespace fm
