/*
 * Keeps the page of the advert multiplier in step with the VideoJukebox model. DoUpdate polls the
 * model through a throttle, and CheckState then redraws the scene, the buttons, the heading and
 * the durations. RefreshText writes the translated captions and makes the throttle due, so a click
 * or a change of language shows its full effect at the next tick instead of waiting out the
 * interval.
 */
#include "presentation/bonus/VideoJukeboxPage.h"

#include "control/commands/CommandPage.h"
#include "control/commands/CommandVideoJukebox.h"
#include "engine/Engine.h"
#include "engine/core/Numeric.h"
#include "engine/text/Format.h"
#include "model/text/TranslationData.h"
#include "model/util/ViewUtility.h"

namespace fm {

using namespace ViewUtility;

void VideoJukeboxPage::Init(CommandController& controller) {
  Attach(controller);
  RefreshOnLanguageChange();
  RunOnClick(*closeButton, CommandPage::ClickVideoJukeboxPage);
  OnClick(*watchNowButton, [this] { ClickWatchNow(); });
  OnClick(*extendTimeButton, [this] { ClickExtendTime(); });
  DoReset();
}

void VideoJukeboxPage::DoReset() {
  // Comes first because it makes the throttle due, so that DoUpdate right after it checks the
  // state at once.
  RefreshText();
  DoUpdate();
}

void VideoJukeboxPage::DoUpdate() {
  if (doUpdateThrottler.Advance(Engine::Get().DeltaTime())) CheckState();
}

void VideoJukeboxPage::CheckState() {
  UpdateScene();
  UpdateButtons();
  UpdateHeading();
  UpdateDuration();
}

void VideoJukeboxPage::UpdateScene() {
  const bool active = Multiplier().IsActive();
  SetColor(*topBgImage, active ? activeColor : nonActiveColor);
  ActiveState(*bananaBottom, active);
  ActiveState(*multiplierIsActiveIndicator, active);
  SetText(*multiplierText, Format("{0}x", Multiplier().BuffPower()));

  const std::string& animation = active ? happyAnimation : tiredAnimation;
  // Starting the animation again at each check would keep throwing it back to its beginning, so it
  // is set only when the state has changed.
  if (animation == currentAnimation) return;
  currentAnimation = animation;
  monkeyFigure->SetAnimation(0, animation, true);
}

void VideoJukeboxPage::UpdateButtons() {
  const bool unlocked = World().HasBought4thBusiness();
  ActiveState(*unlockedButtons, unlocked);
  ActiveState(*lockedButtons, !unlocked);

  const bool ready = Multiplier().IsReady();
  const bool extendable = Multiplier().canExtend();
  ActiveState(*watchNowButton, ready);
  ActiveState(*extendTimeButton, extendable);
  ActiveState(*buttonGlowObject, ready || extendable);

  // When a new video can be started, the bar stays hidden even if a cooldown is still running.
  ActiveState(*cooldownTimerSlider, !ready && Multiplier().IsCooldown());
  SetSlider(*cooldownTimerSlider, CommandVideoJukebox::GetVideoJukeboxCooldownTimerSliderValue(*cc));
  DigitalClockText(*cooldownTimerText, cooldownTimerCache,
                   SaturatingCast<std::int64_t>(Multiplier().nextAvailableTimer));
}

// Called by RefreshText as well as by CheckState, since the heading depends on both the language
// and the model.
void VideoJukeboxPage::UpdateHeading() {
  SetText(*descriptionText,
          Multiplier().canExtend() ? Texts().MultiplierAd_Title_Active : Texts().MultiplierAd_Title_Available);
}

void VideoJukeboxPage::UpdateDuration() {
  const bool unlocked = World().HasBought4thBusiness();
  const bool active = Multiplier().IsActive();
  ActiveState(*miniDescriptionText, active);
  // There are three cases: a locked page and an unlocked but idle one each have a fixed text, and
  // only an unlocked and active one counts the remaining time down.
  if (unlocked && active) {
    DigitalClockText(*durationTimerText, Texts().MultiplierAd_Desc_Active, remainingTimerCache,
                     SaturatingCast<std::int64_t>(Multiplier().remainingTimer));
  } else {
    SetText(*durationTimerText, unlocked ? Texts().MultiplierAd_Desc : Texts().MultiplierAd_Desc_Locked);
    // The label now holds other words, so the last number drawn no longer describes it; -1 matches
    // no countdown, and the next one starts afresh.
    remainingTimerCache = -1;
  }
}

void VideoJukeboxPage::RefreshText() {
  const TranslationData& texts = Texts();
  SetText(*titleText, texts.VideoJukebox_Title);
  SetText(*activeText, texts.VideoJukebox_Active);
  SetText(*lockedWatchNowText, texts.MultiplierAd_Button_Locked);
  SetText(*miniDescriptionText, texts.MultiplierAd_BottomText);
  SetText(*nextMultiplierText, texts.VideoJukebox_NextMultiplierIn);
  SetText(*watchNowText, texts.MultiplierAd_Button);
  SetText(*extendTimeText, texts.MultiplierAd_Button_Extend);
  UpdateHeading();
  doUpdateThrottler.MakeDue();
}

void VideoJukeboxPage::ClickWatchNow() {
  CommandVideoJukebox::ClickWatchVideoJukebox(*cc);
  RefreshText();
}

void VideoJukeboxPage::ClickExtendTime() {
  CommandVideoJukebox::ClickExtendVideoJukebox(*cc);
  RefreshText();
}

}  // namespace fm
