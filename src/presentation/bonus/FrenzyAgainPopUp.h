// Offers the one extension when a frenzy ends.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class FrenzyAgainPopUp final : public PopUp {
 public:
  void Init(CommandController& controller);
  void Show();
  void Hide();
  void RefreshText() override;

  Handle<Button> cancelButton, yesButton;
  Handle<Label> titleText, descriptionText, cancelButtonText, yesButtonText;
  TEMPLATE_FIELDS(cancelButton, yesButton, titleText, descriptionText, cancelButtonText, yesButtonText)
};

}  // namespace fm
