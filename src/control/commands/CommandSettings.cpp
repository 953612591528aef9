/*
 * Settings buttons that flip a switch in the audio manager, flip a flag on the player record, or
 * open the language pop-up. The two player flags change in memory only, as nothing here saves
 * them.
 */
#include "control/commands/CommandSettings.h"

#include "control/CommandController.h"
#include "control/Screen.h"
#include "framework/KEP.h"
#include "framework/media/AudioManager.h"

namespace fm::CommandSettings {

void ClickTurnOnOffMusic(CommandController&) {
  KEP::Audio()->ToggleBGM();
}

void ClickTurnOnOffSound(CommandController&) {
  KEP::Audio()->ToggleSFX();
}

void ClickTurnOnOffBatterySaver(CommandController& cc) {
  cc.player.batterySaver = !cc.player.batterySaver;
}

void ClickTurnOnOffNotification(CommandController& cc) {
  cc.player.notification = !cc.player.notification;
}

void ShowLanguagePopUp(CommandController& cc) {
  cc.spawnManager->ShowLanguagePopUp();
}

}  // namespace fm::CommandSettings
