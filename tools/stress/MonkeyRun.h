// A long random session in one run of the game, checked as it goes.
#pragma once

#include "stress/Findings.h"

namespace fm {

// Plays the save in `dataDir`. After each action it reads the labels and counts the screens that show; after each
// stretch it walks back to the park, checks the save and measures the heap and the scene; at the end it restarts.
Findings RunMonkey(const std::string& dataDir, int seed, int actions);

}  // namespace fm
