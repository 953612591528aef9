#include "presentation/fame/PrestigeRequirementPopUp.h"

#include "engine/text/Format.h"
#include "model/text/TranslationData.h"
#include "model/util/ViewUtility.h"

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

void PrestigeRequirementPopUp::Show(double requiredMoney) {
  SetText(*descriptionText, Format(Texts().Window_Renovate_Warning_Desc, CurrencyTuple(requiredMoney).ToDollarTMP()));
  popup.Open();
}

void PrestigeRequirementPopUp::Hide() {
  ActiveState(*this, false);
  popup.Close();
}

}  // namespace fm
