/*
 * Shows what was earned while the player was away and offers three ways to take it: as it stands,
 * multiplied after a video, or multiplied for crystals. The amounts on the labels are worked out
 * here from the world's offlineEarningValue and its config, while the collecting itself is left to
 * CommandOfflineEarning. RefreshText rewrites all the labels, and both Show and DoReset go through
 * it.
 */
#include "presentation/bonus/OfflineEarningPopUp.h"

#include "control/commands/CommandOfflineEarning.h"
#include "model/text/TextUtility.h"
#include "model/text/TranslationData.h"
#include "model/util/ViewUtility.h"
#include "presentation/MoneyText.h"

namespace fm {

using namespace ViewUtility;

void OfflineEarningPopUp::Init(CommandController& controller) {
  InitPopUp(controller, "OfflineEarningPopUp");
  RefreshOnLanguageChange();
  // The balance can change while the offer is on screen, so the notice follows it without waiting
  // for a full refresh.
  cc->OnCrystalChanged.AddListener([this] { UpdateCrystalNotice(); });
  OnClick(*watchVideoButton, [this] { ClickWatchVideo(); });
  OnClick(*payCrystalButton, [this] { ClickPayCrystal(); });
  OnClick(*collectButton, [this] { ClickNoVideo(); });
  DoReset();
}

void OfflineEarningPopUp::Show() {
  // The earnings and the time away may have changed since the last refresh, so the labels are
  // rewritten before the pop-up opens.
  RefreshText();
  popup.Open();
}

void OfflineEarningPopUp::DoReset() {
  UpdateVideoButton();
  RefreshText();
}

void OfflineEarningPopUp::RefreshText() {
  const TranslationData& texts = Texts();
  SetText(*collectButtonLabel, texts.OfflineEarning_Button);
  SetText(*welcomeBackText, texts.OfflineEarning_Header);
  SetText(*weHaveCollectedText, texts.OfflineEarning_Desc_1);
  SetText(*forYouWhileYouAreAwayText, texts.OfflineEarning_Desc_2);
  SetText(*getXWithVideoText, Format(texts.OfflineEarning_Button_Ad, Config().offlineEarningBonusVideo));
  SetText(*getXWithXCrystal, Format(texts.OfflineEarning_Button_SpendCrystal, Config().offlineEarningBonusCrystal,
                                    Config().offlineEarningCrystalCost));
  SetText(*tooFewCrystalsText, texts.Warning_Gems_Insufficient_Title);
  UpdateMoneyGeneratedText();
  UpdateTimeAwayText();
  UpdateVideoMoneyGeneratedText();
  UpdateCrystalMoneyGeneratedText();
  UpdateCrystalNotice();
}

void OfflineEarningPopUp::UpdateMoneyGeneratedText() {
  SetText(*moneyGeneratedText, TwoLineDollars(World().offlineEarningValue));
}

void OfflineEarningPopUp::UpdateVideoMoneyGeneratedText() {
  // This is only a preview of the amount: 200 earned with a bonus of 3 reads as 600.
  SetText(*videoMoneyGeneratedText, TwoLineDollars(World().offlineEarningValue * Config().offlineEarningBonusVideo));
}

void OfflineEarningPopUp::UpdateCrystalMoneyGeneratedText() {
  SetText(*crystalMoneyGeneratedText,
          TwoLineDollars(World().offlineEarningValue * Config().offlineEarningBonusCrystal));
}

void OfflineEarningPopUp::UpdateTimeAwayText() {
  SetText(*timeAwayText, TextUtility::DurationFormatter(World().offlineTime));
}

void OfflineEarningPopUp::UpdateVideoButton() {
  ActiveState(*watchVideoButton, true);
}

void OfflineEarningPopUp::UpdateCrystalNotice() {
  ActiveState(*tooFewCrystals, !cc->HasCrystals(Config().offlineEarningCrystalCost));
}

void OfflineEarningPopUp::ClickNoVideo() {
  CommandOfflineEarning::ClickCollectOfflineEarning(*cc, 1);
  popup.Close();
}

void OfflineEarningPopUp::ClickWatchVideo() {
  CommandOfflineEarning::ClickCollectOfflineEarningVideoAds(*cc);
  popup.Close();
}

void OfflineEarningPopUp::ClickPayCrystal() {
  // If the command returns false, the pop-up stays open, so the other two ways of collecting
  // remain.
  if (CommandOfflineEarning::ClickCollectOfflineEarningWithCrystal(*cc)) popup.Close();
}

}  // namespace fm
