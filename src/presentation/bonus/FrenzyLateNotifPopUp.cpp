/*
 * Shows a notice with a single button, which only closes it.
 */
#include "presentation/bonus/FrenzyLateNotifPopUp.h"

#include "model/text/TranslationData.h"
#include "model/util/ViewUtility.h"

namespace fm {

using namespace ViewUtility;

void FrenzyLateNotifPopUp::Init(CommandController& controller) {
  InitPopUp(controller, "FrenzyLateNotifPopUp");
  CloseOnClick(*okButton);
}

void FrenzyLateNotifPopUp::Show() {
  // The texts are written first, so the pop-up opens with its words in place.
  RefreshText();
  popup.Open();
}

void FrenzyLateNotifPopUp::RefreshText() {
  SetText(*titleText, Texts().Warning_Frenzy_Late_Title);
  SetText(*descText, Texts().Warning_Frenzy_Late_Desc);
  SetText(*okButtonText, Texts().Warning_Frenzy_Late_Button);
}

}  // namespace fm
