// Shows the prize that the claw has brought up.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class SpinWheelRewardPopUp final : public PopUp {
 public:
  static constexpr const char* TABLE_NAME = "SpinWheelRewardPopUp";

  void Init(CommandController& controller);
  void Show();
  void RefreshText() override;
  // Rewrites the two prize texts on each call, but the two images only while a prize waits;
  // otherwise they keep their last sprites.
  void UpdateReward();

  Handle<Button> yayButton;
  Handle<Label> yayText, congratsYouHaveGotText, rewardText, rewardDescr;
  Handle<Image> rewardBigImage, rewardIcon;
  TEMPLATE_FIELDS(yayButton, yayText, congratsYouHaveGotText, rewardText, rewardDescr, rewardBigImage, rewardIcon)
};

}  // namespace fm
