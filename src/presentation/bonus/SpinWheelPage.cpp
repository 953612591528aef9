/*
 * Runs the claw machine's page: a button that leads to an advert for a prize, and a crane that
 * brings the waiting prize up. DoUpdate moves a swinging crane by one step, sets the buttons to
 * match the model and refreshes the countdown at a slower pace. A tap takes the crane from idle to
 * swinging and a second one sends it down. From there the end of each tween leads on: PullUp shows
 * the prize in the claw, and Deliver opens the reward pop-up and returns to idle.
 */
#include "presentation/bonus/SpinWheelPage.h"

#include "control/commands/CommandAssets.h"
#include "control/commands/CommandPage.h"
#include "control/commands/CommandSpinWheel.h"
#include "engine/Engine.h"
#include "engine/core/Numeric.h"
#include "model/text/TranslationData.h"
#include "model/util/ViewUtility.h"

namespace fm {

using namespace ViewUtility;
using enum CraneState;

namespace {

// How far the crane swings to either side, as a share of the page's width.
constexpr float kSwing = 0.3f;

}  // namespace

void SpinWheelPage::Init(CommandController& controller) {
  Attach(controller);
  RunOnClick(*closeButton, CommandPage::ClickSpinWheelPage);
  RefreshOnLanguageChange();
  OnClick(*watchButton, [this] { ClickSpinWheel(); });
  OnClick(*playButton, [this] { ClickPlayCrane(); });
  // PullUp brings the crane back to this height, so it is read before any drop has moved it.
  craneOriginalY = craneToyRect->AnchoredPosition().y;
  World().spinWheel.CheckRewardExists();
  Redraw();
}

void SpinWheelPage::DoReset() {
  // With the machine locked again, nothing else could stop a swing.
  if (craneState == CS2_GoPingPong) SetCraneState(CS1_Idle);
  Redraw();
}

void SpinWheelPage::Redraw() {
  DoUpdate();
  RefreshText();
}

void SpinWheelPage::DoUpdate() {
  if (craneState == CS2_GoPingPong) CraneGoPingPong();
  CheckCanSpin();
  if (checkThrottler.Advance(Engine::Get().DeltaTime())) UpdateCooldownTimerText();
}

// The watch button and the countdown slider take turns: exactly one of them is shown, and the
// slider is also the one shown while the machine is locked.
void SpinWheelPage::CheckCanSpin() {
  const bool unlocked = World().HasBought4thBusiness();
  const bool canWatch = unlocked && World().spinWheel.CanSpin();
  ActiveState(*watchButton, canWatch);
  ActiveState(*watchButtonGlow, canWatch);
  ActiveState(*cooldownTimerSlider, !canWatch);

  const bool canPlay = unlocked && World().spinWheel.CheckRewardExists();
  SetInteract(*playButton, canPlay);
  // The glow goes out while the claw moves down and up, since ClickPlayCrane ignores taps in those
  // two states.
  ActiveState(*playButtonGlow, canPlay && (craneState == CS1_Idle || craneState == CS2_GoPingPong));
}

void SpinWheelPage::UpdateCooldownTimerText() {
  SpinWheel& machine = World().spinWheel;
  const bool prizeWaits = machine.CheckRewardExists();
  SetText(*nextSpinInText, prizeWaits ? Texts().ClawMachine_Button_Ad_Ready : Texts().ClawMachine_Button_Ad_Disabled);
  ActiveState(*cooldownTimerText, !prizeWaits);
  if (prizeWaits) return;
  DurationText(*cooldownTimerText, durationTextCache, SaturatingCast<std::int64_t>(machine.currentTimer));
}

void SpinWheelPage::RefreshText() {
  const TranslationData& texts = Texts();
  SetText(*titleText, texts.Main_MenuIcon_ClawMachine);
  SetText(*watchToSpinText, texts.ClawMachine_Button_Ad);
  SetText(*lockedWatchButtonText, texts.ClawMachine_Button_Ad_Locked);
  SetText(*goText, texts.ClawMachine_Button_Round_Go);
  SetText(*catchText, texts.ClawMachine_Button_Round_Catch);
  UpdateCooldownTimerText();

  const bool unlocked = World().HasBought4thBusiness();
  ActiveState(*lockedPanelBox, !unlocked);
  ActiveState(*unlockedPanelBox, unlocked);
}

void SpinWheelPage::ClickSpinWheel() {
  CommandSpinWheel::ClickSpinWheel(*cc);
  Redraw();
}

void SpinWheelPage::ClickPlayCrane() {
  if (craneState == CS1_Idle) {
    CountUp(World().craneToyButton);
    SetCraneState(CS2_GoPingPong);
  } else if (craneState == CS2_GoPingPong) {
    CountUp(World().craneToyGachaButton);
    SetCraneState(CS3_GoDown);
    Tweens::MoveAnchoredY(*craneToyRect, craneTargetY, craneDownDuration).OnComplete([this] { PullUp(); });
  }
}

void SpinWheelPage::SetCraneState(CraneState state) {
  craneState = state;
  ActiveState(*goImage, state != CS2_GoPingPong);
  ActiveState(*catchImage, state == CS2_GoPingPong);
  ToggleSprite(*clawImage, closedClawSprite, state == CS4_PullUp);
}

void SpinWheelPage::CraneGoPingPong() {
  const Vec2 next = craneToyRect->LocalPosition() + Vec2{craneSpeed, 0};
  const float reach = kSwing * GetNode().Size().x;
  // The test depends on the direction too, so a crane that is still past the edge is not turned
  // round again. At speed 2 and a reach of 300, a step from 299 to 301 flips the speed to -2, and
  // the next step leads back to 299.
  if (craneSpeed > 0 ? next.x > reach : next.x < -reach) craneSpeed = -craneSpeed;
  craneToyRect->SetLocalPosition(next);
}

void SpinWheelPage::PullUp() {
  SpritePtr prize;
  if (World().spinWheel.CheckRewardExists()) {
    prize =
        CommandAssets::AssetSprite_ClawMachineReward(*cc, World().lastSpinwheelReward->clawMachineRewardType, false);
  }
  // Has to come before the move below, which empties prize.
  ActiveState(*rewardImage, prize != nullptr);
  rewardImage->SetSprite(std::move(prize));

  SetCraneState(CS4_PullUp);
  Tweens::MoveAnchoredY(*craneToyRect, craneOriginalY, craneUpDuration).OnComplete([this] { Deliver(); });
}

void SpinWheelPage::Deliver() {
  // The sprite set by PullUp tells whether a prize came up; an empty claw goes back to idle
  // without a pop-up.
  if (rewardImage->GetSprite()) CommandSpinWheel::ShowSpinWheelRewardPopUp(*cc);
  ActiveState(*rewardImage, false);
  SetCraneState(CS1_Idle);
}

}  // namespace fm
