/*
 * Offers the extension in return for a video, and counts each Show and each Hide in the world's
 * data.
 */
#include "presentation/bonus/FrenzyAgainPopUp.h"

#include "control/commands/CommandFrenzyMode.h"
#include "engine/core/Numeric.h"
#include "engine/text/Format.h"
#include "model/text/TranslationData.h"
#include "model/util/ViewUtility.h"

namespace fm {

using namespace ViewUtility;

void FrenzyAgainPopUp::Init(CommandController& controller) {
  InitPopUp(controller, "FrenzyAgainPopUp");
  OnClick(*cancelButton, [this] { Hide(); });
  RunOnClick(*yesButton, CommandFrenzyMode::ClickFrenzyModeAgainWatchVideo);
}

void FrenzyAgainPopUp::Show() {
  CountUp(World().frenzyExtendVideoPopUp);
  RefreshText();
  popup.Open();
}

// Each call counts as an exit, whoever makes it; popup.Close() alone would not.
void FrenzyAgainPopUp::Hide() {
  CountUp(World().frenzyExtendExit);
  popup.Close();
}

void FrenzyAgainPopUp::RefreshText() {
  // Taken from firstWorldConfig, while the counters above belong to World().
  const int minutes = cc->player.firstWorldConfig->extraConfig.frenzyExtendDuration;
  SetText(*titleText, Texts().Warning_Frenzy_Extend_Header);
  SetText(*descriptionText, Format(Texts().Warning_Frenzy_Extend_Desc, minutes));
  SetText(*yesButtonText, Texts().Warning_Frenzy_Extend_Button_Yes);
  SetText(*cancelButtonText, Texts().Warning_Frenzy_Extend_Button_No);
}

}  // namespace fm
