/*
 * Fills a caretaker's card from a VipData and keeps its skill timer and buttons in step with it.
 * Show fills in the details, then runs UpdateTimers, which is due again at every fixed step. The
 * card remembers the last state and second it showed, so the timer's look and text are set again
 * only when these differ. Filling the card forgets the second but keeps the state, since the look
 * still fits another caretaker in the same state.
 */
#include "presentation/caretakers/CaretakerSelector.h"

#include "control/commands/CommandVip.h"
#include "engine/core/Numeric.h"
#include "engine/text/Format.h"
#include "model/text/TranslationData.h"
#include "model/util/TimeUtility.h"
#include "model/util/ViewUtility.h"

namespace fm {

using namespace ViewUtility;

void CaretakerSelector::Init(CommandController& controller, bool assigned) {
  Attach(controller);
  details->Init(controller);
  isAssigned = assigned;
  RefreshOnLanguageChange();
  cc->OnCrystalChanged.AddListener([this] { updateBuyPremiumAvailability(); });
  RefreshText();
}

void CaretakerSelector::Init_ForBooster(CommandController& controller, const std::shared_ptr<VipData>& vip) {
  Init(controller, false);
  fixedVipDataForBoosters = vip;
  FillInDetails(*vip);
  OnClick(*BuyButton, [this] { CommandVip::ShowPurchaseLegendaryWarning(*cc, *fixedVipDataForBoosters); });
}

void CaretakerSelector::RefreshText() {
  SetText(*BoostButtonText, isAssigned ? Texts().Caretaker_Button_ActivateSkill : Texts().Caretaker_Button_Swap);
  SetText(*SellButtonText, Texts().Caretaker_Button_Sell);
  SetText(*BuyButtonText, "Hire");
  // An empty value equals no second, so the next UpdateTimers writes the text again in the current
  // language.
  lastSeconds_.reset();
}

void CaretakerSelector::Show(const VipData& vip) {
  ActiveState(*this, true);
  FillInDetails(vip);
  UpdateTimers(vip);
}

void CaretakerSelector::Hide() {
  ReturnFigure();
  ActiveState(*this, false);
}

void CaretakerSelector::FillInDetails(const VipData& vip) {
  details->FillInDetails(vip);
  // A premium prize is the player's already, and the shop does not sell it.
  canBeBought = vip.IsSpecial() && !vip.isPurchased;
  price_ = vip.premiumPrice;
  SetText(*BuyPrice, ToText(price_));
  ActiveState(*BuyButton, canBeBought);
  ActiveState(*SwitchOrBoostButton, !canBeBought);
  ActiveState(*SellButton, !isAssigned && !vip.premium);
  updateBuyPremiumAvailability();
  RefreshText();
}

void CaretakerSelector::updateBuyPremiumAvailability() {
  // Other cards hide the buy button, so a change of crystals means nothing to them.
  if (canBeBought) SetInteract(*BuyButton, cc->HasCrystals(price_));
}

// The skill's timer counts up. With a duration of 60 and a timer of 15, 45 is left and the slider
// stands at three quarters of its maximum. A ready skill shows its whole duration, and its hidden
// slider is not moved.
void CaretakerSelector::UpdateTimers(const VipData& vip) {
  if (lastState != vip.currentState) changeSliderAndButton(vip.currentState);

  const bool resting = vip.currentState == VipStates::SkillCooldown;
  const bool ready = vip.currentState == VipStates::SkillReady;
  const auto length = static_cast<float>(resting ? vip.coolDown() : vip.buffDuration);
  const float left = ready ? length : length - vip.timer;
  if (!ready) SetSlider(*SkillTimerSlider, length > 0 ? SkillTimerSlider->MaxValue() * left / length : 0);

  const auto seconds = SaturatingCast<std::int64_t>(left);
  if (lastSeconds_ == seconds) return;
  lastSeconds_ = seconds;
  const std::string& format = resting ? Texts().Caretaker_Cooldown_Duration : Texts().Caretaker_Active_Duration;
  const bool cutTheSecond = isAssigned && !ready && seconds >= TimeUtility::kSecondsPerDay;
  SetText(*SkillTimerText, CaretakerDetails::DurationText(format, seconds, cutTheSecond));
}

void CaretakerSelector::changeSliderAndButton(VipStates state) {
  lastState = state;
  // Cooldown and active time are worded differently, so the text must be rewritten even if the
  // seconds are equal.
  lastSeconds_.reset();
  const bool ready = state == VipStates::SkillReady;
  ActiveState(*SkillTimerSlider, !ready);
  SetColor(*SkillTimerText, ready ? sliderInvisibleTextColor : sliderVisibleTextColor);
  SetColor(*SkillTimerFill, state == VipStates::SkillActive ? activeSliderColor : coolDownSLiderColor);
  TextStyle style = SkillTimerText->Style();
  style.size = static_cast<float>(ready ? skillActiveTextSize : skillReadyTextSize);
  SkillTimerText->SetStyle(style);
  // Swapping does not depend on the skill, so the button on other cards is left alone.
  if (isAssigned) SetInteract(*SwitchOrBoostButton, ready);
}

}  // namespace fm
