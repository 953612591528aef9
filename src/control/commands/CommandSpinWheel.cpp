/*
 * Runs a claw machine play from the tap to the shown prize. A tap leads through an advert to the
 * grant, which pays at once and stores the prize in the world. The pop-up then shows that stored
 * prize and removes it from the wheel. The two text functions read it in between.
 */
#include "control/commands/CommandSpinWheel.h"

#include "control/CommandController.h"
#include "control/Screen.h"
#include "control/commands/Advert.h"
#include "control/commands/CommandVip.h"
#include "engine/core/Numeric.h"
#include "engine/text/Format.h"
#include "model/text/EnumTranslator.h"
#include "model/text/TranslationData.h"
#include "services/analytics/TrackingHandler.h"

namespace fm::CommandSpinWheel {

namespace {

// The advert booster multiplies currencies, but neither permanent gains nor caretakers.
void Grant(CommandController& cc, const ClawMachineReward& reward) {
  using enum ClawMachineRewardType;
  // A reward of 10 with a booster of 2 pays 20. The permanent gains below take the plain
  // rewardValue instead.
  const double boosted = reward.rewardValue * cc.player.adsMultiplierBooster;
  switch (reward.clawMachineRewardType) {
    case CMCrystal: cc.TriggerCrystalChanged(CrystalSource::SpinWheelReward, boosted); break;
    case CMCoupon: cc.TriggerFamePointChanged(boosted); break;
    case CMInGameCash: cc.TriggerMoneyChanged(boosted); break;
    case CMPermaProfit:
      CountUp(cc.World().multiplierFromClawCount);
      cc.TriggerAddPermaProfit(reward.rewardValue);
      break;
    case CMPermaSpeed:
      CountUp(cc.World().earningSpeedFromClawCount);
      cc.TriggerAddPermaSpeed(reward.rewardValue);
      break;
    case CMRareCaretaker: CommandVip::GachaVipRigged(cc, RarityRank::Rare, false); break;
    case CMEpicCaretaker: CommandVip::GachaVipRigged(cc, RarityRank::Epic, false); break;
  }
}

// Asks the wheel first, so that lastSpinwheelReward is only dereferenced while a prize waits. The
// pointer leads into the world's own copy, which the next play overwrites, so it must not be kept.
const ClawMachineReward* WaitingPrize(CommandController& cc) {
  PlayerWorldData& world = cc.World();
  return world.spinWheel.CheckRewardExists() ? &*world.lastSpinwheelReward : nullptr;
}

}  // namespace

void ClickSpinWheel(CommandController& cc) {
  // A machine that cannot spin ignores the tap before it is counted or an advert starts.
  if (!cc.World().spinWheel.CanSpin()) return;
  CountUp(cc.World().craneToyVideoButtonTap);
  WatchAdvert(cc, VideoAdsSource::SpinWheel, [&cc] {
    CountUp(cc.World().craneToyVideoWatch);
    GiveRewardSpinWheel(cc);
    CountUp(cc.player.totalPlayCraneToy);
  });
}

void GiveRewardSpinWheel(CommandController& cc) {
  PlayerWorldData& world = cc.World();
  CountUp(world.craneToyCollectReward);
  const ClawMachineReward reward = world.spinWheel.OnClickSpinWheelGetReward();
  // An unknown type is logged and neither granted nor stored, so lastSpinwheelReward keeps its
  // earlier value.
  if (!IsEnumMember(reward.clawMachineRewardType)) {
    return cc.LogRefCritical("ClickSpinWheel", Format("Unrecognized RewardType: {0}", reward.clawMachineRewardType));
  }
  Grant(cc, reward);
  world.lastSpinwheelReward = reward;
  // ClickSpinWheel raises the play total after this function returns, so the number sent here does
  // not include the current play.
  cc.Tracking().TrackSwrvePlayerPlayCraneToy(reward.clawMachineRewardType, cc.player.totalPlayCraneToy);
}

void ShowSpinWheelRewardPopUp(CommandController& cc) {
  CountUp(cc.World().craneToyRewardPopUp);
  cc.spawnManager->ShowSpinWheelRewardPopUp();
  // Must follow the showing: the text functions find a prize only while the wheel still holds one.
  cc.World().spinWheel.RemoveReward();
}

std::string PrintSpinWheelReward(CommandController& cc) {
  const ClawMachineReward* prize = WaitingPrize(cc);
  return prize ? prize->PrintReward() : TranslationData::X().ClawMachinePopup_NoReward;
}

std::string PrintSpinWheelRewardDescr(CommandController& cc) {
  const ClawMachineReward* prize = WaitingPrize(cc);
  return prize ? Format(EnumTranslator::XDescription(prize->clawMachineRewardType), prize->rewardValue) : "";
}

}  // namespace fm::CommandSpinWheel
