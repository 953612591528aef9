/*
 * Hires caretakers, assigns them to businesses, runs their skills and sells them. The caretakers
 * live in the current world's vipList, and the functions here add what surrounds a change there:
 * money, auto-collection, counters, tracking and the refresh of the caretaker views. A hire or a
 * sale may be paid for with an advert. The timer functions at the end turn a caretaker's state and
 * timer into what is left of it.
 */
#include "control/commands/CommandVip.h"

#include <algorithm>

#include "control/CommandController.h"
#include "control/Screen.h"
#include "control/commands/Advert.h"
#include "control/commands/CommandBusiness.h"
#include "control/commands/CommandTutorial.h"
#include "engine/core/Numeric.h"
#include "framework/KEP.h"
#include "services/analytics/TrackingHandler.h"

namespace fm::CommandVip {

namespace {

// Seconds; 0 while the skill is ready, which lasts until it is used.
float StateLength(const VipData& vip) {
  if (vip.currentState == VipStates::SkillActive) return static_cast<float>(vip.buffDuration);
  if (vip.currentState == VipStates::SkillCooldown) return static_cast<float>(vip.coolDown());
  return 0;
}

void TrackAssignment(CommandController& cc, const VipData& vip) {
  cc.Tracking().TrackSwrvePlayerAssignCaretaker(vip, cc.player.vipHireOrderCount, cc.player.vipAssignOrderCount);
}

// Pays out the given share of the price that the list reports for the sale: a price of 200 with a
// share of 0.5 pays 100.
void Sell(CommandController& cc, int vipId, double share) {
  cc.TriggerMoneyChanged(cc.World().vipList.SellVip(vipId) * share);
  cc.spawnManager->RefreshCaretakerList();
}

// An advert replaces the price but not the free slot, so a full list refuses both kinds of hire.
bool CanHire(const PlayerWorldData& world, bool fromAd) {
  if (!fromAd && !world.CanBuyVip()) {
    KEP::Trace("Not enough money: {0} for {1}", world.currentMoney, world.GetGachaCost());
    return false;
  }
  if (world.vipList.numberOfVip() >= world.wc->extraConfig.vipMaxCount) {
    KEP::Trace("No more slot");
    return false;
  }
  return true;
}

}  // namespace

void ShowVipPanel(CommandController& cc, int businessId) {
  CountUp(cc.World().caretakerPageTapped);
  cc.spawnManager->ShowCaretakerPopUp(businessId);
}

void DoUpdateVipPanel(CommandController& cc) {
  cc.spawnManager->UpdateCaretakerPopUp();
}

bool NextGachaWillBeAD(CommandController& cc) {
  const PlayerWorldData& world = cc.World();
  const int every = world.wc->extraConfig.caretakerVideoMod;
  // Widened first, so that adding 1 cannot overflow even at the largest int.
  const std::int64_t nextHire = std::int64_t{world.vipList.priceFactor} + 1;
  // With a step of 5 and a priceFactor of 4, the next hire is number 5 and takes an advert. A step
  // of 0 or less turns adverts off, and testing it first keeps the remainder from dividing by
  // zero.
  return every > 0 && nextHire % every == 0 && !world.vipList.LastVideoFailed;
}

std::shared_ptr<VipData> GachaVip(CommandController& cc, int businessId, bool fromAd) {
  if (!CommandBusiness::IsBusinessUnlocked(cc, businessId)) return nullptr;
  PlayerWorldData& world = cc.World();
  BusinessData* business = world.BusinessDataById(businessId);
  // All refusals come before the roll, so nothing has to be undone.
  if (!business || !CanHire(world, fromAd)) return nullptr;

  // The roll comes before the payment, because it may find nobody.
  const double cost = world.GetGachaCost();
  KEP::Trace("CommandController.GachaVip {0} Price: {1}", businessId, cost);
  // The cost is passed for an advert hire too, although no money is taken for it further down.
  const std::shared_ptr<VipData> vip = world.vipList.RollGacha(businessId, cost, "in_game_cash", RarityRank::Common);
  if (!vip) return nullptr;
  // Must be read before auto-collection is turned on in the next line. A business that was still
  // collected by hand gets the new caretaker as its manager, so the hire also counts as an
  // assignment. One that collected by itself already gets no such count.
  const bool assigned = !business->isAutoCollected;
  business->SetAutoCollect(true);
  CountUp(cc.player.vipHireOrderCount);
  if (!fromAd) cc.TriggerMoneyChanged(-cost);

  cc.spawnManager->RefreshCaretakerList();
  cc.spawnManager->CheckCaretakerExisted(business->idx);
  cc.OnVipChanged.Invoke();
  cc.Tracking().TrackSwrveHireManager(*business, *vip, cc.player.vipHireOrderCount, cc.player.vipAssignOrderCount);
  if (assigned) {
    CountUp(cc.player.vipAssignOrderCount);
    TrackAssignment(cc, *vip);
  }
  // Comes last, when the new caretaker is in the list that the tutorial's condition counts.
  CommandTutorial::CheckTutorial(cc, TutorialPoint::Tutorial3_CaretakerBuff);
  return vip;
}

std::shared_ptr<VipData> GachaVipRigged(CommandController& cc, RarityRank target, bool isPremium) {
  // Costs nothing and belongs to no business, so no auto-collection, hire count or hire tracking
  // follows, unlike in GachaVip.
  const std::shared_ptr<VipData> vip = cc.World().vipList.RollGacha(VipList::AssignToNoBusiness, 0, "crystal", target);
  if (!vip) return nullptr;
  vip->premium = isPremium;
  cc.spawnManager->RefreshCaretakerList();
  return vip;
}

// Only marks the caretaker that belongs to the booster as purchased. A booster without one changes
// nothing.
void BuyPremiumVip(CommandController& cc, BoosterType boosterType) {
  const std::shared_ptr<VipData> vip = cc.World().vipList.getVipData_ByBooster(boosterType);
  if (!vip) return;
  vip->isPurchased = true;
  cc.spawnManager->RefreshCaretakerList();
}

void ShowPurchaseLegendaryWarning(CommandController& cc, const VipData& vip) {
  cc.spawnManager->ShowBoosterConfirmationPopUp(vip.premiumBoosterType);
}

void SetVipAsManager(CommandController& cc, int businessId, int vipIdx) {
  VipList& vips = cc.World().vipList;
  BusinessData* business = cc.World().BusinessDataById(businessId);
  if (!business) return;
  // Checked before the list is indexed: with 3 caretakers, positions 0 to 2 pass. A bad position
  // is logged and leaves the business as it was.
  if (vipIdx < 0 || vipIdx >= std::ssize(vips.owned)) {
    return cc.LogRefCritical("SetVipAsManager", Format("No caretaker at position {0}", vipIdx));
  }
  // Taken before the assignment, so that the tracking below reports this caretaker whatever the
  // assignment does to the list.
  const std::shared_ptr<VipData> vip = vips.owned[static_cast<std::size_t>(vipIdx)];

  vips.AssignVipAsManager(businessId, vipIdx);
  business->SetAutoCollect(true);
  CountUp(cc.player.vipAssignOrderCount);
  // Runs after the assignment and before the views are refreshed, so that they are drawn from the
  // new buffs.
  cc.RecalculateMilestoneAndVipBuffs();

  cc.spawnManager->CheckCaretakerExisted(business->idx);
  TrackAssignment(cc, *vip);
  cc.OnVipChanged.Invoke();
  cc.spawnManager->RefreshCaretakerList();
}

void SellVip(CommandController& cc, int vipId, bool AD) {
  const std::shared_ptr<VipData> vip = cc.World().vipList.GetVipData_ById(vipId);
  if (!vip) return cc.LogRefCritical("SellVip", Format("No caretaker with ID {0}", vipId));
  // Tracked while the caretaker is still in the list, since the sale removes it.
  cc.Tracking().TrackSwrvePlayerDismissCaretaker(*vip, cc.player.vipHireOrderCount, cc.player.vipAssignOrderCount);
  KEP::Trace("CommandController.SellVIP {0}", vipId);

  if (AD) {
    // Holds the id and not the caretaker, because the sale happens later, when the advert is over.
    // The share of 1 returns the whole price.
    WatchAdvert(cc, VideoAdsSource::SellCaretaker, [&cc, vipId] { Sell(cc, vipId, 1); });
  } else {
    Sell(cc, vipId, cc.World().wc->extraConfig.vipSellRatioWithoutAds);
  }
}

void ActivateSelectedVipSkill(CommandController& cc, int businessId) {
  KEP::Trace("CommandController.ActivateSelectedVipSkill {0}", businessId);
  BusinessData* business = cc.World().BusinessDataById(businessId);
  if (!business) return;
  cc.World().vipList.ActivateBuff(businessId);
  // The skill has to be active before the buffs are recalculated, or they would be worked out
  // without it.
  cc.RecalculateMilestoneAndVipBuffs();
  cc.spawnManager->CheckCaretakerExisted(business->idx);
  CountUp(business->managerBoostCount);
}

// Touches only caretakers that are cooling down. A running skill goes on, and a ready one stays
// ready.
void ResetVipCooldown(CommandController& cc) {
  for (const std::shared_ptr<VipData>& vip : cc.World().vipList.owned) {
    if (vip->currentState == VipStates::SkillCooldown) vip->ResetCooldown();
  }
}

std::shared_ptr<VipData> GetVipByBusinessId(CommandController& cc, int businessId) {
  return cc.World().vipList.ActiveVipByBusiness(businessId);
}

// False also for a business without an active caretaker, so a caller need not check for one first.
bool CheckVipCanBeBoostedByBusinessId(CommandController& cc, int businessId) {
  const std::shared_ptr<VipData> vip = GetVipByBusinessId(cc, businessId);
  return vip && vip->currentState == VipStates::SkillReady;
}

double GetVipTimerByBusinessId(CommandController& cc, int businessId) {
  const std::shared_ptr<VipData> vip = GetVipByBusinessId(cc, businessId);
  if (!vip) return 0;
  // The timer counts up within a running state: with a length of 30 and a timer of 12, 18 seconds
  // are left. A ready skill has no length to count against, so its timer is given as it stands.
  return vip->currentState == VipStates::SkillReady ? vip->timer : StateLength(*vip) - vip->timer;
}

float GetVipTimerValueByBusinessId(CommandController& cc, int businessId) {
  const std::shared_ptr<VipData> vip = GetVipByBusinessId(cc, businessId);
  // No caretaker gives a full 1 here, whereas GetVipTimerByBusinessId answers 0 seconds for it.
  if (!vip || vip->currentState == VipStates::SkillReady) return 1;
  const float length = StateLength(*vip);
  // With a length of 30 and a timer of 12 this is 18 / 30 = 0.6. A state of length 0 gives 0
  // instead of a division by zero.
  return length > 0 ? (length - vip->timer) / length : 0;
}

}  // namespace fm::CommandVip
