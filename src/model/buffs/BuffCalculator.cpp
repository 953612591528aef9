/*
 * Recalculates the world's buff factors from scratch and writes the results into the businesses,
 * caretakers, mementos and other features. A calculation resets the working maps, folds
 * milestones, caretakers, frenzy, jukebox and mementos through AddOne, and then runs the Apply
 * steps, which copy the finished factors out. The order matters: folding needs the level counts of
 * StartOver, and the Apply steps need all folding done. Some inputs, such as the milestone total
 * and the prices, still come from the previous calculation, because they are replaced only near
 * the end.
 */
#include "model/buffs/BuffCalculator.h"

#include <algorithm>
#include <limits>

#include "framework/KEP.h"
#include "model/WorldContext.h"
#include "model/player/PlayerData.h"
#include "model/util/EconomyMath.h"
#include "model/util/RandomUtility.h"

namespace fm {

namespace {

// The two keys of the level table that are no business.
constexpr int kLevelSum = -1;
constexpr int kAllBusinesses = 0;

// The ways in which a power becomes a factor.
double Times(double power) {
  return power;
}

// Reductions multiply instead of adding up: two of 20 give 0.8 * 0.8 = 0.64, a discount of 36
// percent and not 40.
double PercentLess(double power) {
  return 1 - power / 100;
}

double PercentMore(double power) {
  return 1 + power / 100;
}

// Takes a fraction where PercentMore takes a percentage: 0.5 here and 50 there both give 1.5.
double FractionMore(double power) {
  return 1 + power;
}

}  // namespace

// Looks the buff's type up in two tables of pointers to members, one for single factors and one
// for maps by business, and multiplies the folded power in. A new buff type needs a row in one of
// them, since a type without a row changes nothing.
void BuffCalculator::AddOne(const IBuff* bp, std::string_view source, const FormatArg& detail) {
  struct ParkRule {
    BuffType type;
    double Factors::*factor;
    double (*fold)(double);
  };
  struct BusinessRule {
    BuffType type;
    OrderedMap<int, double> BuffCalculator::*factors;
    double (*fold)(double);
  };
  using enum BuffType;
  static constexpr ParkRule kParkRules[] = {
      {IncreaseMoneyFromFlyingItem, &Factors::flyingItemMoneyBoostEffectCache, Times},
      {IncreaseProfitAllBusiness, &Factors::globalProfitBuffCache, Times},
      {IncreaseSpeedAllBusiness, &Factors::globalSpeedBuffCache, Times},
      {ReduceUpgradeCostAllBusiness, &Factors::globalCostMultiplierCache, PercentLess},
      {IncreaseOfflineEarning, &Factors::offlineEarningBoostEffectCache, Times},
      {IncreaseFamePointOnPrestige, &Factors::famePointGainedOnPrestige, FractionMore},
      {ReduceCooldownAllVip, &Factors::vipCooldownBoostEffectCache, PercentLess},
      {ReduceSpinwheelCooldown, &Factors::spinwheelCooldownBoostEffectCache, Times},
      {IncreaseSpeedAndProfitAllBusiness, &Factors::globalProfitBuffCache, Times},
      {IncreaseSpeedAndProfitAllBusiness, &Factors::globalSpeedBuffCache, Times},
      {IncreaseRareVip, &Factors::rareVipBoostCache, PercentMore},
      {IncreaseEpicVip, &Factors::epicVipBoostCache, PercentMore},
      // These two are crossed against their names, and the tables may rely on that.
      {IncreaseRareFameItem, &Factors::epicFameItemBoostCache, PercentMore},
      {IncreaseEpicFameItem, &Factors::rareFameItemBoostCache, PercentMore},
  };
  static constexpr BusinessRule kBusinessRules[] = {
      {IncreaseProfitOneBusiness, &BuffCalculator::profitBuffsCache, Times},
      {IncreaseSpeedOneBusiness, &BuffCalculator::speedBuffsCache, Times},
      {ReduceUpgradeCostOneBusiness, &BuffCalculator::costMultipliersCache, PercentLess},
  };

  if (!bp) return;
  const BuffType type = bp->BuffType();
  const double power = bp->BuffPower();
  const int target = bp->BuffTarget();
  // Must come before the tables, because the park rules do not look at the target and would apply
  // a switched-off buff.
  if (target < 0) return;

  // The loop runs on after a match, since one type may have several rows: the combined speed and
  // profit buff has two.
  for (const ParkRule& rule : kParkRules) {
    if (rule.type == type) factors_.*rule.factor *= rule.fold(power);
  }
  for (const BusinessRule& rule : kBusinessRules) {
    if (rule.type != type) continue;
    // The maps hold just the ids that StartOver put in, so a one-business buff aimed at 0 or at an
    // unknown id is dropped.
    if (double* factor = (this->*rule.factors).Find(target)) {
      *factor *= rule.fold(power);
    } else if constexpr (kDebugBuild) {
      KEP::Trace("BuffCalculator.AddOne: {0} of {1} aims at {2}, which is no business", type, Format(source, detail),
                 target);
    }
  }
}

bool BuffCalculator::CalculateAndApplyBoost(WorldContext& cc, OfflineBuffSource skipSource,
                                            OfflineBuffSource skipSource2) {
  const auto skipped = [&](OfflineBuffSource source) { return skipSource == source || skipSource2 == source; };
  const PlayerData& player = cc.Player();
  MissionData& mission = pwd_.mission;

  // Fills the level counts that the mission checks below read, so it has to come first.
  StartOver();
  const double levelSum = ownedCountCache[kLevelSum];
  mission.averageLog = levelSum / static_cast<double>(pwd_.businessDatas.size());
  const bool completed = mission.JustCompletedLastMission(ownedCountCache);
  // The milestone total passed here is that of the previous calculation, as ApplyMilestoneTotal
  // replaces it at the very end.
  const bool newMission = mission.NeedNewMission(pwd_.sumMilestoneReached, levelSum, 0, pwd_.CurrentFamePoint());
  // The caller pays the last reward at every new mission, and this one follows no completed one.
  if (newMission && !completed) mission.lastRewardType = MissionReward::MRNothing;

  // Choosing a mission is part of the walk over the milestones, so the progress update after it
  // already sees the new mission.
  const int milestonesReached = FoldMilestones(cc, newMission);
  UpdateMissionProgress(newMission);
  // Skipping caretakers leaves out their active skills, while the passive profit of purchased
  // premium ones is still folded.
  FoldCaretakers(!skipped(OfflineBuffSource::FromVip));
  // Any skip means that time away is being priced, and a frenzy is no part of those stretches.
  const bool nothingSkipped = skipSource == OfflineBuffSource::None && skipSource2 == OfflineBuffSource::None;
  if (nothingSkipped && player.FrenzyModeStarted()) AddOne(&player.frenzyMode, "frenzy_mode");
  if (!skipped(OfflineBuffSource::FromVideoJukebox) && player.videoJukebox.IsActive()) {
    AddOne(&player.videoJukebox, "video_jukebox_buff");
  }
  for (const auto& memento : pwd_.fameItemList.fameItems) AddOne(memento.get(), "fameItem_{0}", memento->skillText);

  // From here on the factors are handed out. Fame goes first because it still raises the global
  // profit that the businesses receive next.
  ApplyFame();
  ApplyToBusinesses(cc);
  ApplyToFeatures();
  ApplyMilestoneTotal(cc, milestonesReached);
  // A new mission counts only if the walk really found one.
  return completed || (newMission && !mission.noMission());
}

// Lists the park-wide factors and then the values stored in each business. The profit factor shown
// already includes the fame effect, because ApplyFame multiplies it into the same field.
std::string BuffCalculator::debugText() const {
  static constexpr std::pair<const char*, double Factors::*> kFactors[] = {
      {"Speed", &Factors::globalSpeedBuffCache},
      {"Profit", &Factors::globalProfitBuffCache},
      {"Upgrade cost", &Factors::globalCostMultiplierCache},
      {"Fame effect", &Factors::famePointBoostEffectCache},
      {"Fame gain", &Factors::famePointGainedOnPrestige},
      {"Offline earning", &Factors::offlineEarningBoostEffectCache},
      {"Flying item", &Factors::flyingItemMoneyBoostEffectCache},
      {"Claw cooldown", &Factors::spinwheelCooldownBoostEffectCache},
      {"Caretaker cooldown", &Factors::vipCooldownBoostEffectCache},
      {"Rare caretaker", &Factors::rareVipBoostCache},
      {"Epic caretaker", &Factors::epicVipBoostCache},
      {"Rare memento", &Factors::rareFameItemBoostCache},
      {"Epic memento", &Factors::epicFameItemBoostCache},
  };
  std::string text;
  for (const auto& [name, factor] : kFactors) text += Format("{0}: x{1}\n", name, factors_.*factor);
  for (const std::shared_ptr<BusinessData>& business : pwd_.businessDatas) {
    text += Format("\nBusiness {0}: speed x{1:0.##}, profit x{2:0.##}, discount {3:0.##}", business->id,
                   business->profitSpeedCache, business->profitBoostCache, business->priceDiscountCache);
  }
  return text;
}

// Factors not named in the initializer fall back to their default of 1, the neutral value for
// multiplication. The permanent multipliers are the starting point for speed and profit, so the
// buffs multiply on top of them.
void BuffCalculator::StartOver() {
  factors_ = {.globalSpeedBuffCache = pwd_.permanentSpeedMultiplier,
              .globalProfitBuffCache = pwd_.permanentProfitMultiplier};
  speedBuffsCache.clear();
  profitBuffsCache.clear();
  costMultipliersCache.clear();
  ownedCountCache.clear();
  milestoneCache.clear();

  ownedCountCache[kLevelSum] = 0;
  // Starts at the largest double so that the first business brings it down. Levels of 12, 3 and 7
  // end with 3 here and 22 in the sum.
  ownedCountCache[kAllBusinesses] = std::numeric_limits<double>::max();
  for (const auto& business : pwd_.businessDatas) {
    speedBuffsCache[business->id] = 1;
    profitBuffsCache[business->id] = 1;
    costMultipliersCache[business->id] = 1;
    ownedCountCache[business->id] = business->levelNumber;
    ownedCountCache[kLevelSum] += business->levelNumber;
    ownedCountCache[kAllBusinesses] = MinOf(ownedCountCache[kAllBusinesses], business->levelNumber);
  }
}

// Walks each group's milestones in order, folds the reached ones and returns how many were reached
// in total. For the whole-park group the count compared is the lowest level, so one weak business
// holds it back.
int BuffCalculator::FoldMilestones(WorldContext& cc, bool choosingMission) {
  int total = 0;
  for (const auto& [group, milestones] : pwd_.milestoneDictByBusiness) {
    const double* owned = ownedCountCache.Find(group);
    if (!owned) continue;

    auto next = milestones.begin();
    // Stops at the first milestone out of reach, which relies on ascending unlock counts. With
    // counts of 10, 25 and 50 and a level of 30, two are reached.
    for (; next != milestones.end() && *owned >= next->unlockCount; ++next) {
      // A milestone whose target is not in this world still counts as reached, but gives no buff.
      if (ownedCountCache.Contains(next->buffTarget)) AddOne(&*next, "milestone_bus_{0}", group);
    }
    const int reached = static_cast<int>(next - milestones.begin());
    // Stored as the index of the last milestone reached, so two reached give 1 and none gives -1.
    // The total above uses the plain count.
    milestoneCache[group] = reached - 1;
    total += reached;

    if (!choosingMission || next == milestones.end()) continue;
    // The price still has the discount of the previous calculation.
    const double price = group > kAllBusinesses ? cc.BuyBusinessPriceById(group) : pwd_.eraMoney;
    // Continues from the first unreached milestone and offers one after another until the mission
    // accepts one for this group.
    for (; next != milestones.end(); ++next) {
      if (pwd_.mission.FindMinNextMissionAndIncludedMilestone(group, *next, *owned, price)) break;
    }
  }
  return total;
}

// Copies the current count into the mission and rebuilds its text. Without a mission, or when its
// business is not in this world, nothing changes.
void BuffCalculator::UpdateMissionProgress(bool newMission) {
  MissionData& mission = pwd_.mission;
  const double* owned = ownedCountCache.Find(mission.businessId);
  if (mission.noMission() || !owned) return;
  // This runs after every purchase, so the text is rebuilt only if the count moved. A new mission
  // needs its text even when the counts happen to match.
  if (!newMission && RandomUtility::DoubleEqual(*owned, mission.current)) return;

  mission.current = *owned;
  mission.BuildMissionText(mission.businessId == kAllBusinesses ? nullptr : pwd_.BusinessDataById(mission.businessId));
}

void BuffCalculator::FoldCaretakers(bool withSkills) {
  // A caretaker may lack any of these powers, and an empty one folds nothing.
  const auto add = [this](const std::optional<VipPower>& power, std::string_view source, int detail) {
    if (power) AddOne(&*power, source, detail);
  };
  const VipList& caretakers = pwd_.vipList;
  for (const auto& assignment : caretakers.activeVipByBusiness) {
    const std::shared_ptr<VipData> vip = caretakers.ActiveVipByBusiness(assignment.first);
    if (!withSkills || !vip || vip->currentState != VipStates::SkillActive) continue;
    add(vip->speedUpProfit, "vip_{0}", vip->isManagerOf);
    add(vip->profitPerCycle, "vip_{0}", vip->isManagerOf);
    add(vip->priceReduction, "vip_{0}", vip->isManagerOf);
  }
  // Passive profit depends neither on a skill running nor on the caretaker being assigned to a
  // business.
  for (const auto& vip : caretakers.owned) {
    if (vip->premium && vip->isPurchased) add(vip->passiveProfit, "vip_passive_{0}", vip->ID);
  }
}

void BuffCalculator::ApplyFame() {
  FamePoint& fame = pwd_.famePoint;
  fame.famePointEffectBuffCache = factors_.famePointBoostEffectCache;
  fame.fameNextClaimBoostCache = factors_.famePointGainedOnPrestige;
  // Fame works as a percentage on the global profit: an effect of 40 multiplies it by 1.4. Running
  // this twice in one calculation would count fame twice.
  factors_.globalProfitBuffCache *= PercentMore(fame.FinalFamePointEffect(pwd_.CurrentFamePoint()));
}

// Raises milestone notices and stores the final factors in the bought businesses. Unbought ones
// are passed over and keep the values they had.
void BuffCalculator::ApplyToBusinesses(WorldContext& cc) {
  const auto announce = [&](int group, int previous) {
    const int reached = MilestoneReached(group);
    if (firstTime || reached == previous) return;
    // Both numbers are indexes, so going from -1 to 1 adds two milestones.
    pwd_.milestoneUnlockedThisPlaytime += reached - previous;
    cc.EnqueueMilestoneNotice(group, previous, reached);
  };

  // An unbought business makes the lowest level 0, which keeps the whole-park notice back. The
  // previous value is still intact here, as ApplyMilestoneTotal overwrites it later.
  if (ownedCountCache[kAllBusinesses] > 0) announce(kAllBusinesses, pwd_.allBusinessMilestoneReached);
  for (const auto& business : pwd_.businessDatas) {
    if (!business->HasBought()) continue;
    const int id = business->id;
    // Has to come before the next line, which overwrites the value that the notice compares with.
    announce(id, business->milestoneReachedCache);
    business->milestoneReachedCache = MilestoneReached(id);
    business->profitBoostCache = profitBuffsCache[id] * factors_.globalProfitBuffCache;
    business->profitSpeedCache = speedBuffsCache[id] * factors_.globalSpeedBuffCache;
    // Turns the cost factor back into a discount: 0.8 for this business and 0.9 for the park give
    // 1 - 0.72 = 0.28.
    business->priceDiscountCache = 1 - costMultipliersCache[id] * factors_.globalCostMultiplierCache;
  }
}

void BuffCalculator::ApplyToFeatures() {
  pwd_.minLevelAllBusiness = ownedCountCache[kAllBusinesses];
  pwd_.offlineEarning.offlineEarningEffectBuffCache = factors_.offlineEarningBoostEffectCache;
  for (const auto& vip : pwd_.vipList.owned) vip->reduceVipCooldownCache = factors_.vipCooldownBoostEffectCache;
  pwd_.vipList.rareBoostCache = factors_.rareVipBoostCache;
  pwd_.vipList.epicBoostCache = factors_.epicVipBoostCache;
  pwd_.spinWheel.ReduceCooldown(factors_.spinwheelCooldownBoostEffectCache);
  pwd_.flyingItem.flyingItemBoostEffectCache = factors_.flyingItemMoneyBoostEffectCache;

  FameItemList& mementos = pwd_.fameItemList;
  // Compared before the new rates are stored, since afterwards there would be no difference left
  // to see.
  const bool ratesChanged = !RandomUtility::IsZero(mementos.increaseEpicRateCache - factors_.epicFameItemBoostCache) ||
                            !RandomUtility::IsZero(mementos.increaseRareRateCache - factors_.rareFameItemBoostCache);
  mementos.increaseEpicRateCache = factors_.epicFameItemBoostCache;
  mementos.increaseRareRateCache = factors_.rareFameItemBoostCache;
  // The array is rebuilt only when a rate changed, and after both rates are in place.
  if (ratesChanged) mementos.CreateNewPossibleRewardArray();
}

// Closes the calculation by storing the totals that the next one compares with.
void BuffCalculator::ApplyMilestoneTotal(WorldContext& cc, int total) {
  // Needs the old total, so it is worked out before the assignment below. It holds only when the
  // total has changed, so later calculations at the maximum do not repeat the offer.
  const bool justReachedAll = total != pwd_.sumMilestoneReached && total == pwd_.milestoneMaxTotal;
  pwd_.sumMilestoneReached = total;
  pwd_.sumMilestoneReachedMax = std::max(pwd_.sumMilestoneReachedMax, total);
  pwd_.allBusinessMilestoneReached = MilestoneReached(kAllBusinesses);
  pwd_.allBusinessTotalCount = ownedCountCache[kLevelSum];
  // Cleared after ApplyToBusinesses has run, so the whole first calculation stays without notices.
  firstTime = false;

  if (justReachedAll && cc.HasHardResetOffer()) {
    ++pwd_.milestoneCompletePopUp;
    cc.ShowHardResetOffer();
  }
}

// The index of the last milestone reached in the group, or -1 if the group has no milestones or
// none is reached.
int BuffCalculator::MilestoneReached(int group) const {
  const int* reached = milestoneCache.Find(group);
  return reached ? *reached : -1;
}

}  // namespace fm
