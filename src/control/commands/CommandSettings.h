// The buttons of the settings pop-up.
#pragma once

namespace fm {

class CommandController;

namespace CommandSettings {

void ClickTurnOnOffMusic(CommandController& cc);
void ClickTurnOnOffSound(CommandController& cc);
void ClickTurnOnOffBatterySaver(CommandController& cc);
void ClickTurnOnOffNotification(CommandController& cc);
void ShowLanguagePopUp(CommandController& cc);

}  // namespace CommandSettings

}  // namespace fm
