/*
 * Draws one of three states from the player's data: a frenzy running, one on offer, or a wait for
 * the next. RefreshText works the state out afresh each time, and DoUpdate calls it as the
 * throttle allows, so that the countdown moves and the state can change while the pop-up is open.
 * Show and Hide count the openings and exits.
 */
#include "presentation/bonus/FrenzyModePopUp.h"

#include "control/commands/CommandFrenzyMode.h"
#include "engine/Engine.h"
#include "engine/core/Numeric.h"
#include "model/text/TextUtility.h"
#include "model/text/TranslationData.h"
#include "model/util/ViewUtility.h"

namespace fm {

using namespace ViewUtility;

void FrenzyModePopUp::Init(CommandController& controller) {
  InitPopUp(controller, "FrenzyModePopUp");
  OnClick(*cancelButton, [this] { Hide(); });
  RunOnClick(*yesButton, CommandFrenzyMode::ClickFrenzyModeWatchVideo);
}

void FrenzyModePopUp::Show() {
  CountUp(World().frenzyPopUp);
  RefreshText();
  popup.Open();
}

void FrenzyModePopUp::Hide() {
  CountUp(World().frenzyExit);
  popup.Close();
}

void FrenzyModePopUp::DoUpdate() {
  // The order matters: while hidden, the pop-up neither advances the throttle nor spends time on
  // texts.
  if (GetNode().ActiveSelf() && frenzyModeThrottler.Advance(Engine::Get().DeltaTime())) RefreshText();
}

void FrenzyModePopUp::RefreshText() {
  const TranslationData& texts = Texts();
  const PlayerData& player = cc->player;
  const ExtraConfig& config = player.firstWorldConfig->extraConfig;
  const bool running = player.FrenzyModeStarted();
  const bool available = player.CanClaimFrenzyMode();

  SetText(*titleText, texts.Warning_Frenzy_Title);
  // Both texts receive the same two values, so either may use {0} for the power and {1} for the
  // duration.
  SetText(*descriptionText, Format(available ? texts.Warning_Frenzy_Desc : texts.Warning_Frenzy_NotAvailable_Desc,
                                   config.frenzyEffectPower, config.frenzyEffectDuration));
  const std::string power = Format("{0}X", config.frenzyEffectPower);
  SetText(*bannerActiveProfitText, power);
  SetText(*bannerInactiveProfitText, power);

  // A running frenzy comes first, whether or not another can be claimed. The yes button is hidden
  // then, so its text may stay old.
  if (running) {
    SetText(*activeInfoText, CountdownTo(player.frenzyMode.frenzyModeEndedAt(), texts.Warning_Frenzy_Button_Active));
  } else if (available) {
    SetText(*yesButtonText, texts.Warning_Frenzy_Button);
  } else {
    SetText(*yesButtonText, CountdownTo(player.frenzyModeClaimStartTime, texts.Warning_Frenzy_NotAvailable_Button));
  }

  // During the wait the button stays in view as a countdown, but cannot be pressed.
  SetInteract(*yesButton, available);
  ActiveState(*iconWatchVideo, available);
  for (Node* node : {&*bannerActive, &*activeInfo, &*activeTitle}) ActiveState(*node, running);
  for (Node* node : {&*bannerInactive, &yesButton->GetNode(), &*inactiveTitle}) ActiveState(*node, !running);
}

std::string FrenzyModePopUp::CountdownTo(std::int64_t time, std::string_view format) const {
  return Format(format, TextUtility::DigitalClockFormatter(static_cast<double>(SecondsUntil(time))));
}

}  // namespace fm
