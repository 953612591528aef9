// The tutorial's triggers, and the player's progress through it.
#pragma once

#include <string>

#include "model/Enums.h"

namespace fm {

class CommandController;

namespace CommandTutorial {

// The states of a point. The pop-up sets the last two.
inline constexpr int kNotShown = 0;
inline constexpr int kShown = 1;
inline constexpr int kDone = 2;

// Shows the point if it is due and has never been shown. Throws std::out_of_range for a value that is no point.
void CheckTutorial(CommandController& cc, TutorialPoint point);
void FlagTutorial(CommandController& cc, int pos, int state);

// The pop-up stack, for the debug tools.
std::string CheatPopupState(CommandController& cc);

}  // namespace CommandTutorial

}  // namespace fm
