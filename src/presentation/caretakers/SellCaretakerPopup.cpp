/*
 * Offers two ways to dismiss a caretaker, with or without an advert, and shows what each pays.
 * IsForSale guards the whole course: before the pop-up opens, after a load while it is open, and
 * again at the moment of sale.
 */
#include "presentation/caretakers/SellCaretakerPopup.h"

#include "control/commands/CommandVip.h"
#include "engine/text/Format.h"
#include "model/text/TranslationData.h"
#include "model/util/ViewUtility.h"
#include "presentation/MoneyText.h"

namespace fm {

using namespace ViewUtility;

void SellCaretakerPopup::Init(CommandController& controller) {
  InitPopUp(controller, "SellCaretakerPopup");
  OnClick(*SkipButton, [this] { Sell(false); });
  OnClick(*WatchButton, [this] { Sell(true); });
  CloseOnClick(*CancelButton);
  CaretakerInfo->Init(controller);
  cc->OnAfterLoad.AddListener([this] {
    if (popup.IsOpen()) IsForSale() ? RefreshText() : popup.Close();
  });
}

void SellCaretakerPopup::Show(std::shared_ptr<VipData> vip) {
  target = std::move(vip);
  if (!IsForSale()) return;
  popup.Open();
  RefreshText();
}

void SellCaretakerPopup::RefreshText() {
  if (!target) return;
  const double share = World().wc->extraConfig.vipSellRatioWithoutAds;
  CaretakerInfo->FillInDetails(*target);
  SetText(*titleText, Texts().Caretaker_Dismiss_Warning_Header);
  SetText(*CaretakerName, Format(Texts().Caretaker_Dismiss_Warning_Title, target->name, share * 100));
  SetText(*YouWillReceiveText, Texts().Window_Renovate_YouWillReceive);
  // With a share of 0.25 and a price of 1000, this shows 250, the title gets 25, and the advert's
  // button offers the full 1000.
  SetText(*SkipGain, OneLineDollars(target->price * share));
  SetText(*WatchGain, OneLineDollars(target->price));
  SetText(*YesButtonText, Texts().Caretaker_Dismiss_Warning_Button);
  SetText(*WatchADText, Texts().Caretaker_Dismiss_Warning_Button_Ad);
  SetText(*CancelButtonText, Texts().Caretaker_Dismiss_Warning_Button_Cancel);
}

// The null check must come first, as the rest reads the target. The last test compares objects, so
// another caretaker under the same id does not pass.
bool SellCaretakerPopup::IsForSale() const {
  return target && !target->IsSpecial() && target->isManagerOf < 0 &&
         World().vipList.GetVipData_ById(target->ID) == target;
}

void SellCaretakerPopup::Sell(bool withAdvert) {
  // The pop-up closes either way, even when the sale no longer applies.
  if (IsForSale()) CommandVip::SellVip(*cc, target->ID, withAdvert);
  popup.Close();
}

}  // namespace fm
