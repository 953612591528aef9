// The fame page's renovation tab: what fame is worth now, and what a renovation would add.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

// Displays figures and opens popups. Nothing in this class changes the fame itself.
class PrestigePanel final : public TextPresenter {
 public:
  void Init(CommandController& controller);
  void RefreshText() override;
  void DoReset() { RefreshText(); }
  // Use this instead of activating the node directly, because it also refreshes the figures that
  // stood still while the panel was hidden.
  void Show();
  void Hide();

  Handle<Button> renovateButton;
  Handle<Label> startOverText, renovateButtonText;
  Handle<Label> currentStarPointText, currentStarPointValueText, bonusPerStarPointText, bonusPerStarPointValueText;
  Handle<Label> totalCurrentStarPointText, totalCurrentStarPointValueText;
  Handle<Label> starPointYouWillText, starPointYouWillValueText;
  TEMPLATE_FIELDS(renovateButton, startOverText, renovateButtonText, currentStarPointText, currentStarPointValueText,
                  bonusPerStarPointText, bonusPerStarPointValueText, totalCurrentStarPointText,
                  totalCurrentStarPointValueText, starPointYouWillText, starPointYouWillValueText)

 private:
  void UpdateCurrentStarPoint();
  // Comes from the configuration, so no event listener updates it, only RefreshText.
  void UpdateBonusPerStarPoint();
  // Goes together with UpdateCurrentStarPoint whenever the fame changes.
  void UpdateTotalCurrentStarPointBonus();
  // Follows the money, but only while the panel is visible.
  void UpdateStarPointYouWillGet();
  void renovateButtonPressed();
};

}  // namespace fm
