/*
 * Turns a reward's type and value into translated text for the player.
 */
#include "model/bonus/ClawMachineReward.h"

#include <stdexcept>

#include "engine/text/Format.h"
#include "model/text/CurrencyTuple.h"
#include "model/text/TranslationData.h"

namespace fm {

std::string ClawMachineReward::PrintReward() const {
  const TranslationData& texts = TranslationData::X();
  const CurrencyTuple amount(rewardValue);
  using enum ClawMachineRewardType;
  switch (clawMachineRewardType) {
    case CMCrystal: return Format(texts.ClawMachine_Reward_Crystal, rewardValue);
    case CMPermaProfit: return Format(texts.ClawMachine_Reward_PermaProfit, rewardValue);
    case CMPermaSpeed: return Format(texts.ClawMachine_Reward_PermaSpeed, rewardValue);
    case CMCoupon: return Format(texts.ClawMachine_Reward_Coupon, amount.ToString());
    case CMInGameCash:
      // The amount is split here: its dollar value fills the translated text, and its notation
      // follows after a space, outside the template.
      return Format(texts.ClawMachine_Reward_InGameCash, amount.GetDollarValue()) + " " + amount.GetNotation();
    case CMRareCaretaker: return texts.ClawMachine_Reward_RareCaretaker;
    case CMEpicCaretaker: return texts.ClawMachine_Reward_EpicCaretaker;
  }
  // Reached when the type holds a number that no member has, such as 7, since the members run from
  // 0 to 6.
  throw std::out_of_range(Format("Unknown ClawMachineRewardType: {0}", clawMachineRewardType));
}

}  // namespace fm
