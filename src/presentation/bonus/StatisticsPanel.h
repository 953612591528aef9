// The statistics tab: the current world's money and fame in figures.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class StatisticsPanel final : public TextPresenter {
 public:
  void Init(CommandController& controller);
  // Rewrites the three money figures alone, since they change far more often than the rest.
  void RefreshTextMoney();
  void RefreshText() override;

  // Stays as laid out: neither refresh touches it.
  Handle<Image> profileImage;
  // Drawn as unavailable, and bound to nothing.
  Handle<Button> connectButton;
  // Filled with a translated text, despite the ending it shares with the figures below.
  Handle<Label> playerNameText;
  // Captions, which follow the language; each has its figure in the next list, in the same order.
  Handle<Label> availableCashLabel, revenueAfterLastRenovLabel, revenueLifetimeLabel, totalPrestigeLabel,
      fameGainedLabel, fameSpentLabel, badgesCollectedLabel;
  Handle<Label> availableCashText, revenueAfterLastRenovText, revenueLifetimeText, totalPrestigeText, fameGainedText,
      fameSpentText, badgesCollectedText;
  TEMPLATE_FIELDS(profileImage, connectButton, playerNameText, availableCashLabel, revenueAfterLastRenovLabel,
                  revenueLifetimeLabel, totalPrestigeLabel, fameGainedLabel, fameSpentLabel, badgesCollectedLabel,
                  availableCashText, revenueAfterLastRenovText, revenueLifetimeText, totalPrestigeText, fameGainedText,
                  fameSpentText, badgesCollectedText)
};

}  // namespace fm
