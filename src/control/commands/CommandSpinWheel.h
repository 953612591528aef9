// Playing the claw machine.
#pragma once

#include <string>

namespace fm {

class CommandController;

namespace CommandSpinWheel {

// A play costs an advert.
void ClickSpinWheel(CommandController& cc);
// Grants the prize at once. The machine stays blocked until ShowSpinWheelRewardPopUp has shown it.
void GiveRewardSpinWheel(CommandController& cc);
void ShowSpinWheelRewardPopUp(CommandController& cc);

// Of the prize that waits to be shown.
std::string PrintSpinWheelReward(CommandController& cc);
std::string PrintSpinWheelRewardDescr(CommandController& cc);

}  // namespace CommandSpinWheel

}  // namespace fm
