// A row's caretaker area: the hire button, or the caretaker with its skill.
#include <algorithm>

#include "control/commands/CommandBusiness.h"
#include "control/commands/CommandVip.h"
#include "engine/core/Numeric.h"
#include "engine/text/Format.h"
#include "model/text/TranslationData.h"
#include "model/util/ViewUtility.h"
#include "presentation/frame/BusinessWidget.h"

namespace fm {

using namespace ViewUtility;

namespace {

struct RarityLook {
  RarityRank rarity;
  Color bubble;
  std::string_view aura;
};

// For an empty post. Its rarity serves only to keep the legendary picture off.
constexpr RarityLook kNobody{RarityRank::Common, kWhite, ""};
// Searched by rarity, so the order is free. A new rarity needs an entry here, or its caretaker's
// area stops being updated.
constexpr RarityLook kRarityLooks[] = {
    {RarityRank::Common, {0, 1, 0, 1}, "commonBoost"},
    {RarityRank::Rare, {0, 1, 1, 1}, "rareBoost"},
    {RarityRank::Epic, {1, 0, 1, 1}, "epicBoost"},
    {RarityRank::Legendary, {1, 1, 0, 1}, "specialBoost"},
};

// Null means an unknown rarity, not a missing caretaker, which gets kNobody. The results point
// into constants and stay valid.
const RarityLook* LookOf(const VipData* caretaker) {
  if (!caretaker) return &kNobody;
  const RarityLook* look = std::ranges::find(kRarityLooks, caretaker->rarity, &RarityLook::rarity);
  return look != std::end(kRarityLooks) ? look : nullptr;
}

}  // namespace

void BusinessWidget::CheckCaretakerExisted() {
  // Automatic collection stands for having a caretaker here.
  const bool staffed = busData().isAutoCollected;
  ActiveState(*hireLook, !staffed);
  ActiveState(*caretakerLook, staffed);
  UpdateCaretakerCanBuy();
  UpdateCaretakerSkill();
  // Only with a caretaker does a short cycle count as fast.
  UpdateIncome();
  if (staffed) zoneContent->Animate();
}

void BusinessWidget::UpdateCaretakerSkill() {
  UpdateCaretakerImageAndBoostButton();
  UpdateCaretakerTimerText();
  UpdateCaretakerTimerSlider();
}

void BusinessWidget::UpdateCaretakerImageAndBoostButton() {
  // A hidden row can skip this, because DoUpdate comes by again for each bought row.
  if (!GetNode().ActiveInHierarchy()) return;
  const std::shared_ptr<VipData> caretaker = CommandVip::GetVipByBusinessId(*cc, busData().id);
  const RarityLook* look = LookOf(caretaker.get());
  if (!look) return;
  SetColor(*bubbleRarityImage, look->bubble);

  // An empty post counts as ready, which hides the slider and the aura. The boost button then
  // shows but cannot be pressed, as the last line also asks for a caretaker.
  const VipStates state = caretaker ? caretaker->currentState : VipStates::SkillReady;
  if (!IsEnumMember(state)) {
    return LogRefCritical("UpdateCaretakerBoostButton", Format("VipState is undefined: {0}", state));
  }
  const bool ready = state == VipStates::SkillReady;
  const bool active = state == VipStates::SkillActive;
  ActiveState(*caretakerBoostButton, ready);
  ActiveState(*caretakerTimerSlider, !ready);
  if (!ready) SetColor(*caretakerSliderImage, active ? activeColor : cooldownColor);
  // The aura belongs to the active skill alone; a cooldown passes an empty name and hides it.
  setBoostAnimation(active ? look->aura : "");

  ActiveState(*caretakerRarityImage, look->rarity == RarityRank::Legendary);
  // Without a caretaker the three icons keep their last state.
  if (caretaker) {
    ActiveState(*caretakerPowerImages.at(0), VipPower::IsValid(caretaker->speedUpProfit));
    ActiveState(*caretakerPowerImages.at(1), VipPower::IsValid(caretaker->profitPerCycle));
    ActiveState(*caretakerPowerImages.at(2), VipPower::IsValid(caretaker->priceReduction));
  }
  SetInteract(*caretakerBoostButton, caretaker && ready);
}

void BusinessWidget::setBoostAnimation(std::string_view input) {
  ActiveState(*boostAura, !input.empty());
  // This is called at every update, and setting the same animation again would keep throwing it
  // back to its first frame.
  if (input.empty() || boostAura->AnimationName(0) == input) return;
  // Clearing the tracks leaves the skeleton in its last pose, so it is reset before the next aura
  // starts.
  boostAura->ClearTracks();
  boostAura->SetToSetupPose();
  boostAura->SetAnimation(0, input, true);
}

// This runs behind an open page too, since nothing would catch up on it afterwards.
void BusinessWidget::UpdateCaretakerSpine() {
  const std::shared_ptr<VipData> caretaker = CommandVip::GetVipByBusinessId(*cc, busData().id);
  // A legendary figure is shared between holders, so an empty post must give it back.
  if (!caretaker) return caretakerFigure->Release();
  // A card in front of the park may have borrowed the figure, and will hand it back.
  if (caretaker->IsSpecial() && caretakerFigure->Holds(caretaker->premiumBoosterType)) return;
  // Whichever skeleton stands here now becomes the button's graphic. It is null for an unknown
  // rarity or when no figure could be taken over.
  caretakerExistButton->targetGraphic = caretakerFigure->Show(*caretaker);
}

void BusinessWidget::UpdateCaretakerTimerText() {
  const double seconds = CommandVip::GetVipTimerByBusinessId(*cc, busData().id);
  DigitalClockText(*caretakerTimerText, vipTimerCache, SaturatingCast<std::int64_t>(seconds));
}

void BusinessWidget::UpdateCaretakerTimerSlider() {
  SetSlider(*caretakerTimerSlider, CommandVip::GetVipTimerValueByBusinessId(*cc, busData().id));
}

void BusinessWidget::UpdateCaretakerSkillOnText() {
  SetText(*caretakerSkillOnText, Texts().Main_Caretaker_Button_Boost);
}

void BusinessWidget::UpdateCaretakerCanBuy() {
  ActiveState(*caretakerCanBuy, CommandBusiness::CanBuyCaretakerByBusinessId(*cc, busData().id));
}

void BusinessWidget::ClickHireExistCaretaker() {
  CommandVip::ShowVipPanel(*cc, busData().id);
}

void BusinessWidget::ClickBoostCaretaker() {
  CommandVip::ActivateSelectedVipSkill(*cc, busData().id);
  // Shows the started skill at once, without waiting for the next DoUpdate.
  UpdateCaretakerSkill();
}

}  // namespace fm
