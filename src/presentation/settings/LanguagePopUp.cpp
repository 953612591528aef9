/*
 * Sets up the pop-up around the list of languages and opens it on request, with its caption
 * written anew each time.
 */
#include "presentation/settings/LanguagePopUp.h"

#include "model/util/ViewUtility.h"

namespace fm {

void LanguagePopUp::Init(CommandController& controller) {
  InitPopUp(controller, "LanguagePopUp");
  RefreshOnLanguageChange();
  CloseOnClick(*closebButton);
  // Stays hidden after set-up until Show opens it.
  GetNode().SetActive(false);
  RefreshText();
}

void LanguagePopUp::RefreshText() {
  ViewUtility::SetText(*changeLanguageText, "SELECT LANGUAGE");
}

void LanguagePopUp::Show() {
  RefreshText();
  popup.Open();
}

}  // namespace fm
