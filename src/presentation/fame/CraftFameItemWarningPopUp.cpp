/*
 * Shows what a craft costs, in fame and as a percentage, and runs the action that belongs to the
 * chosen answer. Cost and percentage are stored because RefreshText takes no arguments and also
 * runs on a change of language.
 */
#include "presentation/fame/CraftFameItemWarningPopUp.h"

#include <cmath>

#include "engine/text/Format.h"
#include "model/text/TranslationData.h"
#include "model/util/ViewUtility.h"

namespace fm {

using namespace ViewUtility;

void CraftFameItemWarningPopUp::Init(CommandController& controller) {
  InitPopUp(controller, "CraftFameItemWarningPopUp");
  RefreshOnLanguageChange();
  RefreshText();
}

void CraftFameItemWarningPopUp::RefreshText() {
  SetText(*titleText, Texts().Window_Memento_Warning_Header);
  // Halves go to the even neighbour.
  SetText(*descriptionText,
          Format(Texts().Window_Memento_Warning_Desc, CurrencyTuple(lastCost).ToTMP(), std::nearbyint(lastPercent)));
  SetText(*cancelButtonText, Texts().Window_Memento_Warning_Button_No);
  SetText(*yesButtonText, Texts().Window_Memento_Warning_Button_Yes);
}

void CraftFameItemWarningPopUp::Show(double cost, double costRatio, Action onYes, Action onNo) {
  lastCost = cost;
  // A ratio of 0.125 becomes 12.5, which the text shows as 12.
  lastPercent = costRatio * 100;
  RefreshText();
  popup.Open();
  AnswerOnClick(*cancelButton, std::move(onNo));
  AnswerOnClick(*yesButton, std::move(onYes));
}

void CraftFameItemWarningPopUp::AnswerOnClick(Button& button, Action answer) {
  OnClick(button, [this, answer = std::move(answer)] {
    // Closing first lets an answer open a pop-up, even this one, without having it closed again
    // straight away.
    popup.Close();
    if (answer) answer();
  });
}

}  // namespace fm
