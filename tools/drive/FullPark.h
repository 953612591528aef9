// A short cut to the late game, for the benchmarks and the stress runs.
#pragma once

namespace fm {

class CommandController;

// Turns a game that is ready into one with every zone at `level` and run by a caretaker, as many caretakers and
// mementos as the rules allow, the fame of some renovations, and the tutorial behind it. Visitors come by themselves
// as it plays. At level 800 every milestone is reached.
void ArrangeFullPark(CommandController& cc, int level = 400);

}  // namespace fm
