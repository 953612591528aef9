/*
 * Shows the current fame, the bonus per point, the total bonus and the fame a renovation would
 * bring now. Money events drive the pending fame, fame events drive the current fame and the total
 * bonus, and RefreshText rewrites all of them. The button leads to the renovation plan or, when a
 * renovation is not possible yet, to a popup that says so.
 */
#include "presentation/fame/PrestigePanel.h"

#include "control/commands/CommandFameItemPoint.h"
#include "engine/core/Numeric.h"
#include "engine/text/Format.h"
#include "model/text/TranslationData.h"
#include "model/util/ViewUtility.h"

namespace fm {

using namespace ViewUtility;

void PrestigePanel::Init(CommandController& controller) {
  Attach(controller);
  RefreshOnLanguageChange();
  cc->OnMoneyChanged.AddListener([this] {
    // This is also false when a parent is inactive, so the work is skipped both under the other
    // tab and while the whole page is hidden. A later RefreshText has to catch up.
    if (GetNode().ActiveInHierarchy()) UpdateStarPointYouWillGet();
  });
  // There is no visibility check here, so the fame labels stay current even while the panel is
  // hidden.
  cc->OnFamePointChanged.AddListener([this] {
    UpdateCurrentStarPoint();
    UpdateTotalCurrentStarPointBonus();
  });
  OnClick(*renovateButton, [this] { renovateButtonPressed(); });
  RefreshText();
}

void PrestigePanel::RefreshText() {
  SetText(*startOverText, Texts().Window_Renovate_Desc);
  SetText(*renovateButtonText, Texts().Window_Renovate_Button);
  SetText(*currentStarPointText, Texts().Window_Renovate_CurrentPoint);
  SetText(*bonusPerStarPointText, Texts().Window_Renovate_BonusPerPoint);
  SetText(*totalCurrentStarPointText, Texts().Window_Renovate_TotalCurrentFameBonus);
  SetText(*starPointYouWillText, Texts().Window_Renovate_StarPointAfter);
  UpdateCurrentStarPoint();
  UpdateBonusPerStarPoint();
  UpdateTotalCurrentStarPointBonus();
  UpdateStarPointYouWillGet();
}

void PrestigePanel::Show() {
  ActiveState(*this, true);
  // Brings the pending fame up to date, since money changes did not reach it while the panel was
  // hidden.
  RefreshText();
}

void PrestigePanel::Hide() {
  ActiveState(*this, false);
}

void PrestigePanel::UpdateCurrentStarPoint() {
  SetText(*currentStarPointValueText, CurrencyTuple(World().CurrentFamePoint()).ToBreakTMP());
}

void PrestigePanel::UpdateBonusPerStarPoint() {
  // The multiplier is already in percent and is not scaled, so a value of 2 stands for 2%.
  const CurrencyTuple percent(World().wc->gameplayMatrix.fameDefaultMultiplier);
  SetText(*bonusPerStarPointValueText, Format("{0}%", percent.ToTMP()));
}

void PrestigePanel::UpdateTotalCurrentStarPointBonus() {
  const CurrencyTuple percent(CommandFameItemPoint::GetFinalFamePointEffectiveness(*cc));
  SetText(*totalCurrentStarPointValueText, percent.ToBreakMidPercentTMP());
}

void PrestigePanel::UpdateStarPointYouWillGet() {
  SetText(*starPointYouWillValueText, CurrencyTuple(CommandFameItemPoint::GetNextClaimFamePoint(*cc)).ToBreakTMP());
}

void PrestigePanel::renovateButtonPressed() {
  // Counted before the check, so a tap that cannot lead to a renovation counts as well.
  CountUp(World().renewVoskButtonTapped);
  if (CommandFameItemPoint::CanPrestige(*cc)) {
    CommandFameItemPoint::ShowPrestigeConfirmationPopUp(*cc);
  } else {
    CommandFameItemPoint::ShowCannotPrestigePopup(*cc);
  }
}

}  // namespace fm
