// Starting and prolonging the advert multiplier.
#pragma once

namespace fm {

class CommandController;

namespace CommandVideoJukebox {

void ClickWatchVideoJukebox(CommandController& cc);
void GiveRewardVideoJukebox(CommandController& cc);
void ClickExtendVideoJukebox(CommandController& cc);
void GiveRewardExtendVideoJukebox(CommandController& cc);

// The share of the day that is left until the allowance may be refilled.
float GetVideoJukeboxCooldownTimerSliderValue(CommandController& cc);

}  // namespace CommandVideoJukebox

}  // namespace fm
