// Explains the frenzy. It offers one while its window is open, and otherwise counts down to its start or its end.
#pragma once

#include "presentation/Presenter.h"
#include "presentation/Throttle.h"

namespace fm {

class FrenzyModePopUp final : public PopUp {
 public:
  void Init(CommandController& controller);
  void Show();
  void Hide();
  void RefreshText() override;
  void DoUpdate();

  Handle<Button> cancelButton, yesButton;
  Handle<Node> activeTitle, inactiveTitle, iconWatchVideo, bannerActive, bannerInactive, activeInfo;
  Handle<Label> titleText, descriptionText, yesButtonText, bannerActiveProfitText, bannerInactiveProfitText,
      activeInfoText;
  TEMPLATE_FIELDS(cancelButton, yesButton, activeTitle, inactiveTitle, iconWatchVideo, bannerActive, bannerInactive,
                  activeInfo, titleText, descriptionText, yesButtonText, bannerActiveProfitText,
                  bannerInactiveProfitText, activeInfoText)

 private:
  std::string CountdownTo(std::int64_t time, std::string_view format) const;

  Throttle frenzyModeThrottler{1};
};

}  // namespace fm
