/*
 * Runs the claw machine of one world: a cooldown that is counted down, a daily limit on plays, and
 * a weighted draw. The play count, its day and the unclaimed prize live in the world record, while
 * the timer and the pool live here. A play is counted first, then the cooldown is set, the prize
 * is valued, and the kind for the next play is picked. That order matters because each step reads
 * what an earlier one left behind.
 */
#include "model/bonus/SpinWheel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Numeric.h"
#include "framework/KEP.h"
#include "model/player/PlayerData.h"
#include "model/text/TextUtility.h"
#include "model/util/EconomyMath.h"
#include "model/util/RandomUtility.h"
#include "model/util/TimeUtility.h"

namespace fm {

namespace {

constexpr double kLeastPermanentBoost = 0.1;

// Never less than the drawn value, and it keeps up with the fame that the player holds.
double CouponValue(double famePoints, double drawn) {
  // Logarithm to base 1.5, or 1 percent of the fame if that is more. Fame 1000 gives about 17
  // against 10, and fame 10000 about 22.7 against 100. At fame 0 the logarithm is minus infinity,
  // so the drawn value decides.
  return MaxOf(MaxOf(std::log(famePoints) / std::log(1.5), famePoints * 0.01), drawn);
}

}  // namespace

SpinWheel::SpinWheel(PlayerWorldData& world, std::vector<ClawRewardConfig> pool, const WorldConfig& config)
    : poolConfigs(std::move(pool)), pwd_(&world), wc_(&config) {
  ResetCooldown();
  CreateNewPossibleRewardArray();
}

double SpinWheel::CurrentCooldown() const {
  // With 30 minutes and a divisor of 2 this is 900 seconds. ReduceCooldown keeps the divisor above
  // 0.
  return wc_->clawMachineConf.cooldownMinute * 60.0 / spinwheelCooldownBuffEffectCache;
}

void SpinWheel::DoUpdate(double dt) {
  if (currentTimer > 0) currentTimer -= dt;
}

void SpinWheel::ResumeTimer(std::int64_t realOfflineTime) {
  // The wait for the next day is read off the clock. The buff calculation on returning has already shortened it by
  // the time away, and taking that off again would open the machine early.
  if (currentTimer > 0 && PlaysUsedUp()) return ResetCooldown();
  currentTimer = MaxOf(0, currentTimer - static_cast<double>(realOfflineTime));
}

void SpinWheel::ReduceCooldown(double cd) {
  spinwheelCooldownBuffEffectCache = cd > 0 ? cd : 1;
  // Only a wait longer than the new cooldown is cut: at a cooldown of 900, 1500 seconds left
  // become 900, while 600 stay. If today's plays are used up, ResetCooldown sets the rest of the
  // day again, so the buff does not shorten that wait.
  if (currentTimer > CurrentCooldown()) ResetCooldown();
}

void SpinWheel::ResetCooldown() {
  const std::int64_t restOfDay =
      TimeUtility::kSecondsPerDay - TimeUtility::FindDaysNumber(pwd_->pd.GetLocalServerTime());
  // PlaysUsedUp reads the world's play count, so a play must be counted before this is called.
  currentTimer = PlaysUsedUp() ? static_cast<double>(restOfDay) : CurrentCooldown();
}

int SpinWheel::PlaysToday() const {
  // A count stored on another date reads as 0, so nothing has to clear it at midnight.
  return pwd_->lastSpinwheelPlayDay == pwd_->pd.GetLocalServerDate() ? pwd_->lastSpinwheelPlayCount : 0;
}

void SpinWheel::SetPlaysToday(int count) {
  pwd_->lastSpinwheelPlayDay = pwd_->pd.GetLocalServerDate();
  pwd_->lastSpinwheelPlayCount = count;
}

bool SpinWheel::PlaysUsedUp() const {
  return PlaysToday() >= wc_->clawMachineConf.maxPlayPerDay;
}

bool SpinWheel::CanSpin() const {
  // The daily limit is not tested here. It works through the timer, which then holds the rest of
  // the day. A prize not yet removed also blocks the next play.
  return currentTimer <= 0 && !pwd_->lastSpinwheelReward;
}

ClawMachineReward SpinWheel::OnClickSpinWheelGetReward() {
  // Counted before the cooldown is set: with a limit of 10, the tenth play must already see the
  // plays as used up.
  SetPlaysToday(SaturatingAdd(PlaysToday(), 1));
  ResetCooldown();
  const ClawMachineReward reward = DetermineGacha();
  debugText = Format("{0}\nType: {1}\nValue: {2}", TimeUtility::CurrentTime(), reward.clawMachineRewardType,
                     CurrencyText(reward.rewardValue));
  // Comes after the prize is valued, since it reshuffles the pool and changes `selectedIndex`.
  CreateNewPossibleRewardArray();
  return reward;
}

ClawMachineReward SpinWheel::DetermineGacha() const {
  using enum ClawMachineRewardType;
  // The reward's constructor raises 0 to 1, so an empty pool still pays one crystal.
  if (poolConfigs.empty()) return {CMCrystal, 0};
  const ClawRewardConfig& row = poolConfigs[static_cast<std::size_t>(selectedIndex)];
  const ClawMachineRewardType type = row.clawMachineRewardType;
  const double drawn = RandomUtility::FloatFromArray(row.rewardValues);
  switch (type) {
    case CMPermaProfit:
    case CMPermaSpeed: return {type, MaxOf(kLeastPermanentBoost, drawn)};
    case CMCoupon: return {type, CouponValue(pwd_->CurrentFamePoint(), drawn)};
    // The factor is a whole number of at least 1: at a cost of 500, a drawn 2.7 pays 1000 and a
    // drawn 0.4 pays 500.
    case CMInGameCash: return {type, pwd_->NextUpgradeCostEstimated() * std::trunc(MaxOf(1, drawn))};
    default: return {type, drawn};
  }
}

void SpinWheel::CreateNewPossibleRewardArray() {
  RandomUtility::ShuffleArray(poolConfigs, 0);
  sumProbability = 0;
  // Rebuilt after the shuffle in the order of the pool, so that one index fits both arrays.
  probabilityArray.clear();
  for (ClawRewardConfig& row : poolConfigs) {
    if (row.gachaWeight <= 0) {
      KEP::RefCritical(TABLE_NAME, "CreateProbabilityArray",
                       Format("Config with GachaWeight=0 detected! Index: {0}", probabilityArray.size()));
      row.gachaWeight = 1;
    }
    sumProbability = SaturatingAdd(sumProbability, probabilityArray.emplace_back(row.gachaWeight));
  }
  selectedIndex = RandomUtility::GachaGetIndexFromProbabilityArray(probabilityArray);
}

bool SpinWheel::CheckRewardExists() {
  // A value of 0 or less stands for no prize. Removing it also lets CanSpin succeed again.
  if (pwd_->lastSpinwheelReward && pwd_->lastSpinwheelReward->rewardValue <= 0) RemoveReward();
  return pwd_->lastSpinwheelReward.has_value();
}

void SpinWheel::RemoveReward() {
  pwd_->lastSpinwheelReward.reset();
}

void SpinWheel::ZeroPlayToday() {
  // The timer is left alone, so a wait that is already running goes on.
  pwd_->lastSpinwheelPlayCount = 0;
}

void SpinWheel::LastPlayToday() {
  SetPlaysToday(SaturatingSubtract(wc_->clawMachineConf.maxPlayPerDay, 1));
}

std::string SpinWheel::PrintStatus(double currentMoney) const {
  return Format(
      "Current Money: ${0}\nTotal Earning: ${1}\nCan Spin: {2}\nCurrent Timer: {3:0.00} / {4}\nPool: {5}\n"
      "Next Reward: {6}\nLast Play Day: {7}\nPlayCount: {8}/{9}",
      CurrencyText(currentMoney), CurrencyText(pwd_->TotalEarningEstimated()), CanSpin(), currentTimer,
      CurrentCooldown(), PrintPoolConfigs(),
      poolConfigs.empty() ? "" : PrintConfig(poolConfigs[static_cast<std::size_t>(selectedIndex)]),
      pwd_->lastSpinwheelPlayDay, pwd_->lastSpinwheelPlayCount, wc_->clawMachineConf.maxPlayPerDay);
}

std::string SpinWheel::PrintPoolConfigs() const {
  return TextUtility::PrintNumbered(poolConfigs, [this](const auto& row) { return PrintConfig(row); });
}

std::string SpinWheel::PrintConfig(const ClawRewardConfig& row) const {
  // The arguments are not used in order: the percentage, {3}, is printed before the values, {2}.
  return Format("{0}, weight: {1} = {3}\nchances: {2}", row.clawMachineRewardType, row.gachaWeight,
                ToJson(row.rewardValues), GetProbabilityPercentageString(row.gachaWeight));
}

std::string SpinWheel::GetProbabilityPercentageString(int w) const {
  // Weight 3 out of 12 gives 25.00%. The floor of 1 avoids a division by zero when the pool is
  // empty.
  return Format("{0:0.00}%", static_cast<float>(w) * 100 / static_cast<float>(std::max(1, sumProbability)));
}

}  // namespace fm
