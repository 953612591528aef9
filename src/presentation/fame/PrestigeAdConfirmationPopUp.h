// A renovation's last question: whether to watch an advert for more fame, or whether to pay the crystals.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class PrestigeAdConfirmationPopUp final : public PopUp {
 public:
  void Init(CommandController& controller);
  void RefreshText() override;
  void DoReset() { RefreshText(); }
  void Show(bool isCrystal);

  Handle<Node> layoutGroup, crystalLayoutGroup, twentyPercentIcon;
  Handle<Button> closeButton, takePointButton, cancelButton, renovateButton, renovateAdButton;
  Handle<Label> titleText, descrText, bonusText, takePointText, cancelText, renovateText, renovateExtraText;
  TEMPLATE_FIELDS(layoutGroup, crystalLayoutGroup, twentyPercentIcon, closeButton, takePointButton, cancelButton,
                  renovateButton, renovateAdButton, titleText, descrText, bonusText, takePointText, cancelText,
                  renovateText, renovateExtraText)

 private:
  void CheckState(bool isCrystal);
};

}  // namespace fm
