/*
 * Fills in the offer of a hard reset and passes on the answer. The crystals come from the first
 * world's config, whichever world is being played. Declining goes through Hide, which counts the
 * exit before it closes the pop-up.
 */
#include "presentation/fame/CongratzHardResetPopUp.h"

#include "engine/core/Numeric.h"
#include "engine/text/Format.h"
#include "model/text/TranslationData.h"
#include "model/util/ViewUtility.h"

namespace fm {

using namespace ViewUtility;

void CongratzHardResetPopUp::Init(CommandController& controller) {
  InitPopUp(controller, "CongratzHardResetPopUp");
  OnClick(*cancelButton, [this] { Hide(); });
  // Accepting neither closes the pop-up here nor adds to the count of exits.
  OnClick(*yesButton, [this] { cc->ClickHardReset(); });
}

void CongratzHardResetPopUp::RefreshText() {
  const int crystals = cc->player.firstWorldConfig->extraConfig.hardResetCost;
  SetText(*titleText, Texts().Congratz_Dialog_Title);
  SetText(*descriptionText, Format(Texts().Congratz_Dialog_Detail, crystals));
  SetText(*yesButtonText, Format(Texts().Congratz_Dialog_Button_Yes, crystals));
  SetText(*getButtonText, Format(Texts().Congratz_Dialog_Button_Get, crystals));
  SetText(*cancelButtonText, Texts().Congratz_Dialog_Button_No);
}

void CongratzHardResetPopUp::Show() {
  RefreshText();
  popup.Open();
}

void CongratzHardResetPopUp::Hide() {
  CountUp(World().milestoneCompleteExit);
  popup.Close();
}

}  // namespace fm
