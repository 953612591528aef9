// A caretaker's card, with its skill timer and buttons: the one on duty, an entry of the pop-up's lists, or one for
// hire in the booster shop. A card is reused for one caretaker after another, and its owner wires its buttons.
#pragma once

#include "presentation/caretakers/CaretakerDetails.h"

namespace fm {

class CaretakerSelector final : public TextPresenter {
 public:
  void Init(CommandController& controller, bool assigned);
  // A shop card, which wires its own buy button.
  void Init_ForBooster(CommandController& controller, const std::shared_ptr<VipData>& vip);
  void RefreshText() override;
  void FillInDetails(const VipData& vip);
  // For every fixed step.
  void UpdateTimers(const VipData& vip);

  // Shows the card, filled and with its timer.
  void Show(const VipData& vip);
  // These two hand a special caretaker's figure back to whoever showed it before.
  void Hide();
  void ReturnFigure() { details->ReturnFigure(); }

  // A shop card's caretaker; none on other cards.
  std::shared_ptr<VipData> fixedVipDataForBoosters;
  bool canBeBought = false;

  Handle<CaretakerDetails> details;
  Handle<Button> SwitchOrBoostButton, SellButton, BuyButton;
  Handle<Label> BoostButtonText, SellButtonText, BuyButtonText, BuyPrice, SkillTimerText;
  Handle<Slider> SkillTimerSlider;
  Handle<Image> SkillTimerFill;
  Color activeSliderColor, coolDownSLiderColor, sliderVisibleTextColor, sliderInvisibleTextColor;
  // The timer's font size. Despite their names, the first is for a countdown and the second for a skill that is ready.
  int skillReadyTextSize = 0, skillActiveTextSize = 0;
  TEMPLATE_FIELDS(details, SwitchOrBoostButton, SellButton, BuyButton, BoostButtonText, SellButtonText, BuyButtonText,
                  BuyPrice, SkillTimerText, SkillTimerSlider, SkillTimerFill, activeSliderColor, coolDownSLiderColor,
                  sliderVisibleTextColor, sliderInvisibleTextColor, skillReadyTextSize, skillActiveTextSize)

 private:
  void updateBuyPremiumAvailability();
  void changeSliderAndButton(VipStates state);

  bool isAssigned = false;
  // What the timer's look and text were last set for.
  std::optional<VipStates> lastState;
  std::optional<std::int64_t> lastSeconds_;
  // Crystals.
  int price_ = 0;
};

}  // namespace fm
