/*
 * Shows a notice that names the amount of money the caller passes to Show, with one button to
 * dismiss it.
 */
#include "presentation/fame/PrestigeRequirementPopUp.h"

#include "engine/text/Format.h"
#include "model/text/TranslationData.h"
#include "model/util/ViewUtility.h"
#include "presentation/MoneyText.h"

namespace fm {

using namespace ViewUtility;

void PrestigeRequirementPopUp::Init(CommandController& controller) {
  InitPopUp(controller, "PrestigeRequirementPopUp");
  RefreshOnLanguageChange();
  OnClick(*okayButton, [this] { Hide(); });
}

void PrestigeRequirementPopUp::RefreshText() {
  SetText(*titleText, Texts().Window_Renovate_Warning_Header);
  SetText(*buttonText, Texts().Window_Renovate_Warning_Button);
}

// The amount is not stored, so the description is written here and not in RefreshText.
void PrestigeRequirementPopUp::Show(double requiredMoney) {
  SetText(*descriptionText, Format(Texts().Window_Renovate_Warning_Desc, OneLineDollars(requiredMoney)));
  popup.Open();
}

void PrestigeRequirementPopUp::Hide() {
  // Deactivating comes first, so the popup is already out of sight when Close runs.
  ActiveState(*this, false);
  popup.Close();
}

}  // namespace fm
