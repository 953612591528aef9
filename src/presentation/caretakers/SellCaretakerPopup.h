// Confirms a dismissal. Some of the hiring fee comes back, or all of it after an advert.
#pragma once

#include "presentation/caretakers/SellCaretakerInfo.h"

namespace fm {

class SellCaretakerPopup final : public PopUp {
 public:
  void Init(CommandController& controller);
  void Show(std::shared_ptr<VipData> vip);
  void RefreshText() override;

  Handle<Button> SkipButton, WatchButton, CancelButton;
  Handle<SellCaretakerInfo> CaretakerInfo;
  Handle<Label> titleText, CaretakerName, SkipGain, WatchGain, YesButtonText, CancelButtonText, WatchADText,
      YouWillReceiveText;
  TEMPLATE_FIELDS(SkipButton, WatchButton, CancelButton, CaretakerInfo, titleText, CaretakerName, SkipGain, WatchGain,
                  YesButtonText, CancelButtonText, WatchADText, YouWillReceiveText)

 private:
  // A load may take the caretaker away, put them on duty or give their id to another.
  bool IsForSale() const;
  void Sell(bool withAdvert);

  std::shared_ptr<VipData> target;
};

}  // namespace fm
