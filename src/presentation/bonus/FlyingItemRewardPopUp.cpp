/*
 * Shows the pending reward, tempReward, in one of three layouts chosen by its kind. Show runs
 * DoReset, which settles the pictures and buttons and then writes the texts, and opens the pop-up
 * last. The buttons hand over to CommandFlyingItem and close the pop-up.
 */
#include "presentation/bonus/FlyingItemRewardPopUp.h"

#include "control/commands/CommandFlyingItem.h"
#include "engine/core/Numeric.h"
#include "engine/text/Format.h"
#include "model/text/TranslationData.h"
#include "model/util/ViewUtility.h"
#include "presentation/MoneyText.h"
#include "services/ads/AdsHandler.h"

namespace fm {

using namespace ViewUtility;
using enum FlyingItemQuestType;

void FlyingItemRewardPopUp::Init(CommandController& controller) {
  InitPopUp(controller, "FlyingItemRewardPopUp");
  RefreshOnLanguageChange();
  RunAndCloseOnClick(*closeButton, CommandFlyingItem::ClickFlyingItemRewardAcceptCloseButton);
  // Closing and collecting run the same command, so the two buttons have the same effect.
  RunAndCloseOnClick(*collectButton, CommandFlyingItem::ClickFlyingItemRewardAcceptCloseButton);
  RunAndCloseOnClick(*crystalPayButton, CommandFlyingItem::ClickFlyingItemRewardCrystalPay);
  RunAndCloseOnClick(*shareButton, CommandFlyingItem::ClickFlyingItemRewardShare);
  RunAndCloseOnClick(*watchVideoButton, [](CommandController& game) {
    // The tap is counted here, apart from the offer, which DetermineActiveButton counts.
    CountUp(game.World().flyingItemVideoTap);
    CommandFlyingItem::ClickFlyingItemRewardWatchVideo(game);
  });
  DoReset();
}

void FlyingItemRewardPopUp::Show() {
  DoReset();
  popup.Open();
}

// Not a mere redraw: with a money reward pending, each call counts the offer again. RefreshText
// alone leaves the counters as they are.
void FlyingItemRewardPopUp::DoReset() {
  DetermineActiveButton();
  RefreshText();
}

void FlyingItemRewardPopUp::DetermineActiveButton() {
  PlayerWorldData& world = World();
  // With nothing pending, the pictures and buttons stay as they were.
  if (!world.flyingItem.tempReward) return;

  const FlyingItemQuestType kind = world.flyingItem.tempReward->flyingItemQuestType;
  switch (kind) {
    case MoneyNoAd:
      CountUp(world.flyingItemCrystalGet);
      CountUp(world.flyingItemCrystalPopUp);
      ShowPictures(moneySprite, moneyIconSprite);
      // Asked only for this kind, the one that shows the crystal button.
      SetInteract(*crystalPayButton, CommandFlyingItem::FlyingItemCanPayCrystal(*cc));
      break;
    case MoneyWithAd:
      // The video button shows either way; the two counters tell how often an advert was ready at
      // that moment.
      CountUp(cc->Ads().IsAdsAvailable(AdsType::RewardedVideo) ? world.flyingItemVideoAvailablePopUp
                                                               : world.flyingItemVideoNotAvailablePopUp);
      ShowPictures(moneyAdSprite, moneyIconSprite);
      break;
    case CrystalShare: ShowPictures(crystalShareSprite, crystalIconSprite); break;
    // This kind has no layout, so it leaves before the buttons are touched.
    case RateApp: return;
  }
  // A money reward can be collected plainly or taken by one other button, crystals or video; the
  // crystal reward has sharing in place of collecting.
  ActiveState(*collectButton, kind != CrystalShare);
  ActiveState(*crystalPayButton, kind == MoneyNoAd);
  ActiveState(*watchVideoButton, kind == MoneyWithAd);
  ActiveState(*shareButton, kind == CrystalShare);
}

void FlyingItemRewardPopUp::ShowPictures(const SpritePtr& big, const SpritePtr& icon) {
  bigImage->SetSprite(big);
  iconImage->SetSprite(icon);
}

void FlyingItemRewardPopUp::RefreshText() {
  const TranslationData& texts = Texts();
  const UFOConfig& config = World().wc->ufoConfig;
  SetText(*titleText, texts.FlyingItemRewardPopup_Congratz);
  SetText(*youWillGainText, texts.FlyingItemRewardPopup_TopText);
  SetText(*collectButtonText, texts.FlyingItemRewardPopup_CollectButton);
  SetText(*crystalPayButtonText,
          Format(texts.FlyingItemRewardPopup_GetMoreWithCrystal, config.ufoCrystalBonus, config.ufoDoubleCrystalCost));
  SetText(*videoButtonText, Format(texts.FlyingItemRewardPopup_GetMoreByWatchAd, config.ufoVideoBonus));
  SetText(*shareButtonText, texts.FlyingItemRewardPopup_ShareButton);
  SetText(*shareCrystalText, Format(texts.FlyingItemRewardPopup_ShareCrystal, config.ufoShareCrystal));
  // The amounts can hold translated text too, so they are written again with the rest.
  RefreshAmounts();
}

void FlyingItemRewardPopUp::RefreshAmounts() {
  const FlyingItem& item = World().flyingItem;
  if (!item.tempReward) return SetAmounts("", "", "");

  const double reward = item.tempReward->rewardValue;
  // Both money kinds take their plain sum from this calculation. For MoneyWithAd, rewardValue is
  // the sum shown for the video.
  const std::string plain = TwoLineDollars(CommandFlyingItem::CalculateFlyingItemDefaultReward(*cc));
  switch (item.tempReward->flyingItemQuestType) {
    case MoneyNoAd:
      // The crystal sum is a second reward, and its label stays blank while there is none.
      return SetAmounts(plain, item.tempRewardCrystal ? TwoLineDollars(item.tempRewardCrystal->rewardValue) : "", "");
    case MoneyWithAd: return SetAmounts(plain, "", TwoLineDollars(reward));
    case CrystalShare: return SetAmounts(Format(Texts().FlyingItemRewardPopup_ShareCrystal, reward), "", "");
    default: return SetAmounts("EMPTY", "EMPTY", "EMPTY");
  }
}

void FlyingItemRewardPopUp::SetAmounts(std::string_view plain, std::string_view forCrystals,
                                       std::string_view forAdvert) {
  SetText(*moneyGeneratedText, plain);
  SetText(*crystalPayMoneyGeneratedText, forCrystals);
  SetText(*videoMoneyGeneratedText, forAdvert);
}

}  // namespace fm
