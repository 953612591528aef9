// The renovation plan: what a renovation brings, and the three ways to carry it out.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

// The Update methods keep no results. They read the current state and write it to labels or
// buttons, so they can be repeated and run in any order.
class PrestigeConfirmationPopUp final : public PopUp {
 public:
  void Init(CommandController& controller);
  // Covers captions and figures, but not whether the buttons can be pressed.
  void RefreshText() override;
  // The full refresh, button states included.
  void DoReset();
  void Show();

  Handle<Button> closeButton, takePointButton, renovateButton, renovateAdButton;
  Handle<Label> renovationContractText, profitSpeedText, basicSpeedText, nextSpeedText;
  Handle<Label> youWillReceiveText, youWillReceiveValueText, takePointText, crystalCostText;
  Handle<Label> renovateText, beFamousText, renovateExtraText, beExtraFamousText;
  TEMPLATE_FIELDS(closeButton, takePointButton, renovateButton, renovateAdButton, renovationContractText,
                  profitSpeedText, basicSpeedText, nextSpeedText, youWillReceiveText, youWillReceiveValueText,
                  takePointText, crystalCostText, renovateText, beFamousText, renovateExtraText, beExtraFamousText)

 private:
  void UpdateBasicSpeedText();
  void UpdateNextSpeedText();
  void UpdateNextClaimText();
  void UpdateCrystalCostText();
  // Belongs after any change that may decide whether a renovation is possible, as money changes
  // do.
  void UpdateButtons();
  void UpdatePrestigeButton();
  void UpdatePrestigeCrystalButton();
  void UpdatePrestigeAdButton();
};

}  // namespace fm
