// Asks before quitting. The back button opens and closes it.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class ExitGamePopUp final : public PopUp {
 public:
  void Init(CommandController& controller);
  void RefreshText() override;
  void DoReset() { RefreshText(); }
  void ShowOrHide();

  Handle<Button> cancelButton, yesButton;
  Handle<Label> titleText, descriptionText, cancelButtonText, yesButtonText;
  TEMPLATE_FIELDS(cancelButton, yesButton, titleText, descriptionText, cancelButtonText, yesButtonText)
};

}  // namespace fm
