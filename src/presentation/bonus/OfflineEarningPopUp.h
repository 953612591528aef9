// Welcomes the player back with what the caretakers earned meanwhile. Only collecting it closes the pop-up.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class OfflineEarningPopUp final : public PopUp {
 public:
  void Init(CommandController& controller);
  void Show();
  void DoReset();
  void RefreshText() override;

  void UpdateMoneyGeneratedText();
  void UpdateVideoMoneyGeneratedText();
  void UpdateCrystalMoneyGeneratedText();
  void UpdateTimeAwayText();
  // The offer stands without a loaded advert too, since the built-in video plays then.
  void UpdateVideoButton();

  void ClickNoVideo();
  void ClickWatchVideo();
  void ClickPayCrystal();

  Handle<Button> watchVideoButton, payCrystalButton, collectButton;
  Handle<Label> collectButtonLabel, welcomeBackText, weHaveCollectedText, forYouWhileYouAreAwayText, moneyGeneratedText,
      timeAwayText, getXWithVideoText, videoMoneyGeneratedText, getXWithXCrystal, crystalMoneyGeneratedText,
      tooFewCrystalsText;
  Handle<Node> tooFewCrystals;
  TEMPLATE_FIELDS(watchVideoButton, payCrystalButton, collectButton, collectButtonLabel, welcomeBackText,
                  weHaveCollectedText, forYouWhileYouAreAwayText, moneyGeneratedText, timeAwayText, getXWithVideoText,
                  videoMoneyGeneratedText, getXWithXCrystal, crystalMoneyGeneratedText, tooFewCrystalsText,
                  tooFewCrystals)

 private:
  const OfflineEarningConfig& Config() const { return World().wc->offlineEarningConfig; }
  void UpdateCrystalNotice();
};

}  // namespace fm
