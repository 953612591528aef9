// The claw machine. An advert has already won the prize by the time the crane moves: the crane only reveals it.
#pragma once

#include "presentation/Presenter.h"
#include "presentation/Throttle.h"

namespace fm {

enum class CraneState { CS1_Idle, CS2_GoPingPong, CS3_GoDown, CS4_PullUp };

class SpinWheelPage final : public Page {
 public:
  static constexpr const char* TABLE_NAME = "SpinWheelPage";

  void Init(CommandController& controller);
  void DoReset();
  void DoUpdate();
  void RefreshText() override;

  void CheckCanSpin();
  void CraneGoPingPong();
  void UpdateCooldownTimerText();
  void ClickSpinWheel();
  // The first tap starts the swing, and the second drops the claw.
  void ClickPlayCrane();

  const std::vector<ClawRewardConfig>& config() const { return World().clawRewardsConfig; }

  Handle<Button> closeButton, watchButton, playButton;
  Handle<Node> watchButtonGlow, playButtonGlow, cooldownTimerSlider, craneToyRect, goImage, catchImage,
      unlockedPanelBox, lockedPanelBox;
  Handle<Label> titleText, nextSpinInText, cooldownTimerText, watchToSpinText, lockedWatchButtonText, goText, catchText;
  Handle<Image> clawImage, rewardImage;
  SpritePtr closedClawSprite;
  // The claw's anchored y at the bottom.
  float craneTargetY = -233;
  float craneDownDuration = 0.9f;
  float craneUpDuration = 0.9f;
  // Canvas units a fixed step; the sign is the direction.
  float craneSpeed = 2;
  TEMPLATE_FIELDS(closeButton, watchButton, playButton, watchButtonGlow, playButtonGlow, cooldownTimerSlider,
                  craneToyRect, goImage, catchImage, unlockedPanelBox, lockedPanelBox, titleText, nextSpinInText,
                  cooldownTimerText, watchToSpinText, lockedWatchButtonText, goText, catchText, clawImage, rewardImage,
                  closedClawSprite, craneTargetY, craneDownDuration, craneUpDuration, craneSpeed)

  CraneState craneState = CraneState::CS1_Idle;

 private:
  void Redraw();
  void SetCraneState(CraneState state);
  void PullUp();
  void Deliver();

  float craneOriginalY = 0;
  Throttle checkThrottler{0.5f};
  std::int64_t durationTextCache = -1;
};

}  // namespace fm
