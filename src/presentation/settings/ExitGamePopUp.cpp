/*
 * Fills the quit question in the current language and ties its buttons to closing the pop-up or
 * asking the engine to quit. ShowOrHide turns on whether the node is active, so one caller can use
 * it for both directions.
 */
#include "presentation/settings/ExitGamePopUp.h"

#include "engine/Engine.h"
#include "model/text/TranslationData.h"
#include "model/util/ViewUtility.h"

namespace fm {

using namespace ViewUtility;

void ExitGamePopUp::Init(CommandController& controller) {
  InitPopUp(controller, "ExitGamePopUp");
  RefreshOnLanguageChange();
  CloseOnClick(*cancelButton);
  OnClick(*yesButton, [] { Engine::Get().RequestQuit(); });
  RefreshText();
}

void ExitGamePopUp::RefreshText() {
  SetText(*titleText, Texts().CloseGame_Warning_Header);
  SetText(*descriptionText, Texts().CloseGame_Warning_Desc);
  SetText(*cancelButtonText, Texts().CloseGame_Warning_No);
  SetText(*yesButtonText, Texts().CloseGame_Warning_Yes);
}

void ExitGamePopUp::ShowOrHide() {
  // An open pop-up is only closed; its texts are renewed on the way in.
  if (GetNode().ActiveSelf()) return popup.Close();
  RefreshText();
  popup.Open();
}

}  // namespace fm
