// What a caught flying item carried, and the ways to take it.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

// Keeps no reward of its own: each refresh reads the one pending in World(), so that must be set
// before Show.
class FlyingItemRewardPopUp final : public PopUp {
 public:
  void Init(CommandController& controller);
  void Show();
  void Hide() { popup.Close(); }
  // Works without a pending reward too: the layout is left alone and the amounts are blanked.
  void DoReset();
  // Also counts the offer as shown.
  void DetermineActiveButton();
  // Rewrites texts only; the choice of buttons and pictures stays with DetermineActiveButton.
  void RefreshText() override;

  // The first three are big pictures, one for each kind with a layout. The last two are icons, and
  // both money kinds share the money one.
  SpritePtr moneySprite, moneyAdSprite, crystalShareSprite, moneyIconSprite, crystalIconSprite;
  Handle<Button> closeButton, collectButton, crystalPayButton, watchVideoButton, shareButton;
  Handle<Image> bigImage, iconImage;
  Handle<Label> titleText, youWillGainText, collectButtonText, crystalPayButtonText, videoButtonText, shareButtonText,
      shareCrystalText;
  // A sum that does not apply is blanked, not hidden.
  Handle<Label> moneyGeneratedText, crystalPayMoneyGeneratedText, videoMoneyGeneratedText;
  TEMPLATE_FIELDS(moneySprite, moneyAdSprite, crystalShareSprite, moneyIconSprite, crystalIconSprite, closeButton,
                  collectButton, crystalPayButton, watchVideoButton, shareButton, bigImage, iconImage, titleText,
                  youWillGainText, collectButtonText, crystalPayButtonText, videoButtonText, shareButtonText,
                  shareCrystalText, moneyGeneratedText, crystalPayMoneyGeneratedText, videoMoneyGeneratedText)

 private:
  void ShowPictures(const SpritePtr& big, const SpritePtr& icon);
  void RefreshAmounts();
  void SetAmounts(std::string_view plain, std::string_view forCrystals, std::string_view forAdvert);
};

}  // namespace fm
