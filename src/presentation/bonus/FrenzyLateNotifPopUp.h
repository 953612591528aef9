// Tells the player that a frenzy has passed. Only the debug tools open it.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class FrenzyLateNotifPopUp final : public PopUp {
 public:
  void Init(CommandController& controller);
  void Show();
  void Hide() { popup.Close(); }
  void RefreshText() override;

  Handle<Button> okButton;
  Handle<Label> titleText, descText, okButtonText;
  TEMPLATE_FIELDS(okButton, titleText, descText, okButtonText)
};

}  // namespace fm
