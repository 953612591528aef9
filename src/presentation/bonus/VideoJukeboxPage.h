// The advert multiplier's page: start it, prolong it, and see how long it runs and when the day's adverts refill.
#pragma once

#include "engine/skeleton/SkeletonView.h"
#include "presentation/Presenter.h"
#include "presentation/Throttle.h"

namespace fm {

// Clicks go to CommandVideoJukebox, and the page then reads the outcome back from the model at the
// next due check. It counts no time of its own beyond the throttle.
class VideoJukeboxPage final : public Page {
 public:
  static constexpr const char* TABLE_NAME = "VideoJukeboxPage";

  void Init(CommandController& controller);
  void DoReset();
  void DoUpdate();
  // Redraws all that follows the model.
  void CheckState();
  // Also makes the next tick check the state.
  void RefreshText() override;
  void ClickWatchNow();
  void ClickExtendTime();

  // Tints of topBgImage while the multiplier runs and while it does not.
  Color activeColor, nonActiveColor;
  // Names of monkeyFigure's animations for the same two states.
  std::string happyAnimation = "happy";
  std::string tiredAnimation = "tired";
  Handle<Button> closeButton, watchNowButton, extendTimeButton;
  Handle<Node> buttonGlowObject, unlockedButtons, lockedButtons, bananaBottom, multiplierIsActiveIndicator;
  Handle<SkeletonView> monkeyFigure;
  Handle<Image> topBgImage;
  Handle<Slider> cooldownTimerSlider;
  Handle<Label> titleText, descriptionText, durationTimerText, cooldownTimerText, nextMultiplierText,
      miniDescriptionText, watchNowText, extendTimeText, multiplierText, lockedWatchNowText, activeText;
  TEMPLATE_FIELDS(activeColor, nonActiveColor, happyAnimation, tiredAnimation, closeButton, watchNowButton,
                  extendTimeButton, buttonGlowObject, unlockedButtons, lockedButtons, bananaBottom,
                  multiplierIsActiveIndicator, monkeyFigure, topBgImage, cooldownTimerSlider, titleText,
                  descriptionText, durationTimerText, cooldownTimerText, nextMultiplierText, miniDescriptionText,
                  watchNowText, extendTimeText, multiplierText, lockedWatchNowText, activeText)

 private:
  // Belongs to the player, unlike the unlocking, which is read from the current world.
  const VideoJukebox& Multiplier() const { return cc->player.videoJukebox; }
  void UpdateScene();
  void UpdateButtons();
  void UpdateHeading();
  void UpdateDuration();

  // The animation that UpdateScene started last.
  std::string currentAnimation;
  // Limits the checks to about two a second, however often DoUpdate runs.
  Throttle doUpdateThrottler{0.5f};
  // This and the next field hold the number last drawn on their clocks; -1 stands for nothing
  // drawn yet.
  std::int64_t remainingTimerCache = -1;
  std::int64_t cooldownTimerCache = -1;
};

}  // namespace fm
