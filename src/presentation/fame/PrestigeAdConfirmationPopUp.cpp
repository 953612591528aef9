/*
 * One popup asks two different questions about a renovation, chosen by the flag given to Show:
 * true asks about paying crystals, false offers the advert bonus. Init binds the buttons of both
 * versions once. CheckState then switches the layouts and writes the title and description from
 * the current claim, while RefreshText handles the button captions.
 */
#include "presentation/fame/PrestigeAdConfirmationPopUp.h"

#include "control/commands/CommandFameItemPoint.h"
#include "engine/text/Format.h"
#include "model/text/TranslationData.h"
#include "model/util/ViewUtility.h"

namespace fm {

using namespace ViewUtility;

void PrestigeAdConfirmationPopUp::Init(CommandController& controller) {
  InitPopUp(controller, "PrestigeAdConfirmationPopUp");
  RefreshOnLanguageChange();
  CloseOnClick(*closeButton);
  CloseOnClick(*cancelButton);
  RunAndCloseOnClick(*renovateButton, CommandFameItemPoint::ClickPrestige);
  RunAndCloseOnClick(*renovateAdButton, CommandFameItemPoint::ClickPrestigeWithAd);
  RunAndCloseOnClick(*takePointButton, CommandFameItemPoint::ClickPrestigeWithCrystal);
  RefreshText();
}

void PrestigeAdConfirmationPopUp::RefreshText() {
  SetText(*takePointText, Texts().Window_Renovate_Detail_QuickRenovate_Confirm_Button_Yes);
  SetText(*cancelText, Texts().Window_Renovate_Detail_QuickRenovate_Confirm_Button_No);
  SetText(*renovateText, Texts().Window_Renovate_MoreCoupons_Ad_No);
  SetText(*renovateExtraText, Texts().Window_Renovate_MoreCoupons_Ad_Yes);
}

void PrestigeAdConfirmationPopUp::Show(bool isCrystal) {
  // Writes the texts that depend on the flag. The flag is not stored, so RefreshText cannot
  // rebuild them by itself.
  CheckState(isCrystal);
  RefreshText();
  popup.Open();
}

void PrestigeAdConfirmationPopUp::CheckState(bool isCrystal) {
  ActiveState(*layoutGroup, !isCrystal);
  ActiveState(*twentyPercentIcon, !isCrystal);
  ActiveState(*crystalLayoutGroup, isCrystal);

  const double claim = CommandFameItemPoint::GetNextClaimFamePoint(*cc);
  if (isCrystal) {
    SetText(*titleText, Texts().Window_Renovate_Detail_QuickRenovate_Confirm_Title);
    SetText(*descrText, Format(Texts().Window_Renovate_Detail_QuickRenovate_Confirm_Desc,
                               World().wc->extraConfig.prestigeCrystalCost, CurrencyTuple(claim).ToTMP()));
  } else {
    // The factor is a whole percentage, and the description gets the bonus alone, not the new
    // total. With a claim of 50 and a factor of 20 it names 50 * 20 / 100 = 10, and the badge
    // reads +20%. The claim is a double, so the division keeps fractions.
    const int percent = World().wc->gameplayMatrix.prestigeAdBonusFactor;
    SetText(*titleText, Texts().Window_Renovate_MoreCoupons_Ad_Title);
    SetText(*descrText,
            Format(Texts().Window_Renovate_MoreCoupons_Ad_Desc, CurrencyTuple(claim * percent / 100).ToTMP()));
    SetText(*bonusText, Format("+{0}%", percent));
  }
}

}  // namespace fm
