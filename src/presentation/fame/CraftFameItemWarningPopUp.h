// Asks before a craft that takes a large share of the player's fame.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class CraftFameItemWarningPopUp final : public PopUp {
 public:
  void Init(CommandController& controller);
  void RefreshText() override;
  void DoReset() { RefreshText(); }
  // `costRatio` is the share as a fraction. Either action may be empty.
  void Show(double cost, double costRatio, Action onYes, Action onNo);

  Handle<Button> cancelButton, yesButton;
  Handle<Label> titleText, descriptionText, cancelButtonText, yesButtonText;
  TEMPLATE_FIELDS(cancelButton, yesButton, titleText, descriptionText, cancelButtonText, yesButtonText)

 private:
  void AnswerOnClick(Button& button, Action answer);

  double lastCost = 0;
  double lastPercent = 0;
};

}  // namespace fm
