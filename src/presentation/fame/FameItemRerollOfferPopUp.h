// Presents a memento that has just been crafted, and offers a free redraw for an advert.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class FameItemRerollOfferPopUp final : public PopUp {
 public:
  void Init(CommandController& controller);
  void RefreshText() override;
  // Does nothing without a memento, so the result of any craft may be passed on.
  void Show(int slotNumber, std::shared_ptr<FameItemData> fameItemData);

  Handle<Image> MementoIcon;
  Handle<Button> ConfirmButton, WatchAdButton;
  Handle<Label> titleText, MementoRarity, MementoEffect, ConfirmButtonText, RerollButtonText, WatchAdButtonText;
  TEMPLATE_FIELDS(MementoIcon, ConfirmButton, WatchAdButton, titleText, MementoRarity, MementoEffect, ConfirmButtonText,
                  RerollButtonText, WatchAdButtonText)

 private:
  void OnClickAd();

  std::shared_ptr<FameItemData> obtainedMemento;
  int targetSlot = 0;
};

}  // namespace fm
