// What stands on a page's button: its icon and name, marked while the page is open. The advert multiplier's cover also
// shows the time that is left, and a badge with its power.
#pragma once

#include "presentation/Presenter.h"
#include "presentation/Throttle.h"

namespace fm {

class BottomHudButtonCover final : public TextPresenter {
 public:
  void Init(CommandController& controller, BottomPanelButtonOrder order);
  // For the last button, whose badge would hang over the screen's edge. Words and icons stay the right way round.
  void Mirror();
  void SetActiveOrTimerState();
  void SetInactiveOrNoTimerState();
  void Reset(bool toActive) { toActive ? SetActiveOrTimerState() : SetInactiveOrNoTimerState(); }
  // `timer` is the seconds that are left.
  void UpdateTimer(float delta, std::int64_t timer);
  void RefreshText() override;

  BottomPanelButtonOrder commandOrder = BottomPanelButtonOrder::BPBNothing;
  bool canHaveTimer = false;
  // Its page is open.
  bool activeState = false;
  Handle<Node> activeOrTimerLayer, inactiveLayer, multIcon;
  Handle<Image> activeIcon, inactiveIcon, textBackgroundImage;
  Handle<Label> activeText, inactiveText, multIconText;
  TEMPLATE_FIELDS(activeOrTimerLayer, inactiveLayer, multIcon, activeIcon, inactiveIcon, textBackgroundImage,
                  activeText, inactiveText, multIconText)

 private:
  void ShowState(bool open);

  Color openColor_;
  Color originalTextBackgroundColor;
  Vec2 originalPosition;
  bool timerEnd = true;
  std::int64_t timerCache = -1;
  Throttle throttler{1};
};

}  // namespace fm
