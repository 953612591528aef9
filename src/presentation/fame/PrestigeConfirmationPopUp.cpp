/*
 * Sets the profit speed before a renovation against the speed after it, names the fame it would
 * bring, and offers it plain, for crystals or with an advert. The figures and button states are
 * asked from CommandFameItemPoint at each refresh and not kept here. Show refreshes everything
 * before opening, and from then on money and crystal events keep the changing parts up to date.
 */
#include "presentation/fame/PrestigeConfirmationPopUp.h"

#include "control/commands/CommandFameItemPoint.h"
#include "engine/text/Format.h"
#include "model/text/TranslationData.h"
#include "model/util/ViewUtility.h"

namespace fm {

using namespace CommandFameItemPoint;
using namespace ViewUtility;

void PrestigeConfirmationPopUp::Init(CommandController& controller) {
  InitPopUp(controller, "PrestigeConfirmationPopUp");
  RefreshOnLanguageChange();
  cc->OnMoneyChanged.AddListener([this] {
    // Money changes are ignored while the popup is closed. That works because Show runs DoReset
    // first, so it never opens with the skipped figures.
    if (!GetNode().ActiveSelf()) return;
    UpdateButtons();
    UpdateNextSpeedText();
    UpdateNextClaimText();
  });
  // Only the button that pays with crystals is checked again here, and this happens whether or not
  // the popup is open.
  cc->OnCrystalChanged.AddListener([this] { UpdatePrestigeCrystalButton(); });

  CloseOnClick(*closeButton);
  RunOnClick(*takePointButton, ClickTakePointCrystalButton);
  RunOnClick(*renovateButton, ClickRenovateButton);
  RunOnClick(*renovateAdButton, ClickPrestigeWithAd);
  DoReset();
}

void PrestigeConfirmationPopUp::RefreshText() {
  SetText(*renovationContractText, Texts().Window_Renovate_Detail_Title);
  SetText(*profitSpeedText, Texts().Window_Renovate_Detail_ProfitSpeed);
  SetText(*youWillReceiveText, Texts().Window_Renovate_Detail_DescReceive);
  SetText(*takePointText, Texts().Window_Renovate_Detail_QuickRenovate);
  SetText(*renovateText, Texts().Window_Renovate_Detail_Button_Upper);
  SetText(*beFamousText, Texts().Window_Renovate_Detail_Button_Lower);
  // The factor is already in percent and is printed as it is, so 20 reads as +20%.
  SetText(*renovateExtraText, Format("Renovate Passionately +{0}%", World().wc->gameplayMatrix.prestigeAdBonusFactor));
  SetText(*beExtraFamousText, "Be Extra Famous");
  UpdateBasicSpeedText();
  UpdateNextSpeedText();
  UpdateNextClaimText();
  UpdateCrystalCostText();
}

// RefreshText alone leaves the buttons as they were, so both calls are needed when the state of
// the game may have changed.
void PrestigeConfirmationPopUp::DoReset() {
  RefreshText();
  UpdateButtons();
}

void PrestigeConfirmationPopUp::Show() {
  DoReset();
  popup.Open();
}

void PrestigeConfirmationPopUp::UpdateBasicSpeedText() {
  SetText(*basicSpeedText, CurrencyTuple(GetProfitSpeedBeforePrestige(*cc)).ToBreakXTMP());
}

void PrestigeConfirmationPopUp::UpdateNextSpeedText() {
  SetText(*nextSpeedText, CurrencyTuple(GetProfitSpeedAfterPrestige(*cc)).ToBreakXTMP());
}

void PrestigeConfirmationPopUp::UpdateNextClaimText() {
  SetText(*youWillReceiveValueText, CurrencyTuple(GetNextClaimFamePoint(*cc)).ToBreakTMP());
}

void PrestigeConfirmationPopUp::UpdateCrystalCostText() {
  SetText(*crystalCostText, ToText(World().wc->extraConfig.prestigeCrystalCost));
}

void PrestigeConfirmationPopUp::UpdateButtons() {
  UpdatePrestigeButton();
  UpdatePrestigeCrystalButton();
  UpdatePrestigeAdButton();
}

void PrestigeConfirmationPopUp::UpdatePrestigeButton() {
  SetInteract(*renovateButton, CanPrestige(*cc));
}

void PrestigeConfirmationPopUp::UpdatePrestigeCrystalButton() {
  SetInteract(*takePointButton, CanPrestigeWithCrystal(*cc));
}

// Uses the same condition as the plain renovation, so the two buttons are enabled and disabled
// together. UpdateButtons must keep calling both.
void PrestigeConfirmationPopUp::UpdatePrestigeAdButton() {
  SetInteract(*renovateAdButton, CanPrestige(*cc));
}

}  // namespace fm
