// Congratulates the player on the last milestone, and offers crystals for starting the world from nothing.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class CongratzHardResetPopUp final : public PopUp {
 public:
  void Init(CommandController& controller);
  void RefreshText() override;
  void Show();
  void Hide();

  Handle<Button> cancelButton, yesButton;
  Handle<Label> titleText, descriptionText, cancelButtonText, yesButtonText, getButtonText;
  TEMPLATE_FIELDS(cancelButton, yesButton, titleText, descriptionText, cancelButtonText, yesButtonText, getButtonText)
};

}  // namespace fm
