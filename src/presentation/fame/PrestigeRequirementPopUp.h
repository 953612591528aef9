// Tells how much more the park must earn before a renovation brings a fame point.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class PrestigeRequirementPopUp final : public PopUp {
 public:
  void Init(CommandController& controller);
  void RefreshText() override;
  void Show(double requiredMoney);
  // At once, without shrinking.
  void Hide();

  Handle<Button> okayButton;
  Handle<Label> titleText, descriptionText, buttonText;
  TEMPLATE_FIELDS(okayButton, titleText, descriptionText, buttonText)
};

}  // namespace fm
