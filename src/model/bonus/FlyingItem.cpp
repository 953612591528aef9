/*
 * Counts up a timer, lets an item take off once the interval has passed, and turns a click on it
 * into a reward. Kinds come from a shuffled pool that holds each one as often as its weight, and a
 * new pool is built when the old one is used up. The current index, the random factor and the
 * boost are shared state, so a click has to price its reward before it moves on. RepairAfterLoad
 * makes loaded values fit for use again.
 */
#include "model/bonus/FlyingItem.h"

#include <algorithm>

#include "framework/KEP.h"
#include "model/player/PlayerData.h"
#include "model/text/TextUtility.h"
#include "model/util/RandomUtility.h"
#include "model/util/Repair.h"
#include "model/util/TimeUtility.h"

namespace fm {

using enum FlyingItemQuestType;

std::string FlyingItemRewardTuple::PrintReward() const {
  return Format("{0} {1}", flyingItemQuestType, CurrencyText(rewardValue));
}

FlyingItem::FlyingItem(PlayerWorldData& world, const WorldConfig& config)
    : pwd_(&world),
      config_(&config.ufoConfig),
      constFactor_(config.extraConfig.constFactorOfflineEarningAndFlyingItem) {
  DrawRandomValue();
  CreateConfigs();
  CreatePool();
  ShufflePool();
}

bool FlyingItem::CanFly() const {
  return currentTimer >= config_->ufoInterval;
}

void FlyingItem::DoUpdate(double dt) {
  if (!CanFly()) currentTimer += dt;
  // The timer stops growing at the interval, and `isFlying` keeps one flight from being counted
  // twice. A park that earns too little keeps its full timer, so the item takes off as soon as
  // earnings reach 1.
  if (CanFly() && !isFlying && pwd_->TotalEarning() >= 1) {
    ++pwd_->flyingItemGetCount;
    isFlying = true;
  }
}

FlyingItemQuestType FlyingItem::CurrentQuestType() const {
  // The index must lie inside the pool. CreatePool, DetermineNext and RepairAfterLoad keep it
  // there.
  return poolQueue[static_cast<std::size_t>(currentIndex)];
}

bool FlyingItem::CanShare() const {
  return pwd_->pd.flyingItemShareCount < config_->ufoShareMaxAppear;
}

void FlyingItem::OnClickFlyingItemGetReward() {
  const double upgradeCost = pwd_->NextUpgradeCostEstimated();
  const FlyingItemQuestType kind = CurrentQuestType();
  tempReward = {kind, DetermineDrop(upgradeCost)};
  // Other kinds leave this value as it was, so it can be older than `tempReward`.
  if (kind == MoneyNoAd) tempRewardCrystal = {kind, MoneyDrop(upgradeCost, config_->ufoCrystalBonus)};
  debugText =
      Format("{0}\nType: {1}\nValue: {2}", TimeUtility::CurrentTime(), kind, CurrencyText(tempReward->rewardValue));

  // Has to follow the pricing above, because it draws a new random factor and moves to another
  // kind.
  DetermineNext();
  currentTimer = 0;
  isFlying = false;
}

double FlyingItem::BackToDefaultReward(double val) const {
  // Undoes the factor that MoneyDrop applied, with the same floor of 1: at a bonus of 3, a reward
  // of 300 goes back to 100.
  return val / std::max(1, config_->ufoVideoBonus);
}

double FlyingItem::DetermineDrop(double upgradeCost) const {
  switch (CurrentQuestType()) {
    case MoneyNoAd: return MoneyDrop(upgradeCost, 0);
    case MoneyWithAd: return MoneyDrop(upgradeCost, config_->ufoVideoBonus);
    case CrystalShare: return CrystalDrop();
    case RateApp: return 0;
  }
  KEP::RefCritical(TABLE_NAME, "DetermineDrop", Format("Unrecognized FlyingItemQuestType: {0}", CurrentQuestType()));
  return 0;
}

double FlyingItem::MoneyDrop(double upgradeCost, int bonus) const {
  // A bonus below 1 counts as 1. With bonus 3, boost 1, cost 1000, constant 0.5 and random value 2
  // this is 3000, and a permanent bonus of 10 percent makes it 3300.
  const double money = std::max(1, bonus) * (flyingItemBoostEffectCache * upgradeCost * constFactor_ * randomValue);
  return money + money * permanentBonusMultiplier / 100;
}

double FlyingItem::CrystalDrop() const {
  const double crystals = config_->ufoShareCrystal;
  return crystals + crystals * permanentBonusMultiplier / 100;
}

void FlyingItem::CreateConfigs() {
  configs = {{MoneyNoAd, config_->ufoRegularSlot},
             {MoneyWithAd, config_->ufoVideoSlot},
             {CrystalShare, CanShare() ? config_->ufoShareSlot : 0}};
}

void FlyingItem::CreatePool() {
  currentIndex = 0;
  poolQueue.clear();
  for (std::size_t i = 0; i < configs.size(); ++i) {
    FlyingItemConfig& kind = configs[i];
    // The raised weight is written back to `configs`, so every kind gets at least one slot and
    // later pools do not report it again.
    if (kind.gachaWeight < 1) {
      KEP::RefCritical(TABLE_NAME, "CreatePool", Format("Config with GachaWeight=0 detected! Index: {0}", i));
      kind.gachaWeight = 1;
    }
    poolQueue.insert(poolQueue.end(), static_cast<std::size_t>(kind.gachaWeight), kind.flyingItemQuestType);
  }
}

void FlyingItem::ShufflePool() {
  RandomUtility::ShuffleArray(poolQueue, config_->ufoFirstRegularTreshold);
}

void FlyingItem::DrawRandomValue() {
  randomValue = static_cast<float>(RandomUtility::Int(config_->ufoRewardMin, config_->ufoRewardMax));
}

void FlyingItem::DetermineNext() {
  DrawRandomValue();
  // In a pool of 5, index 4 becomes 5 and a new pool starts at 0.
  if (++currentIndex < std::ssize(poolQueue)) return;
  CreatePool();
  ShufflePool();
}

void FlyingItem::RepairAfterLoad() {
  const auto belongsInPool = [](FlyingItemQuestType kind) { return IsEnumMember(kind) && kind != RateApp; };
  if (poolQueue.empty() || !std::ranges::all_of(poolQueue, belongsInPool)) {
    CreatePool();
    ShufflePool();
  }
  // The pool must be mended first, since its size sets the upper bound; an empty one would give
  // -1.
  Repair::InRange(currentIndex, 0, static_cast<int>(poolQueue.size()) - 1, 0);
  Repair::NotNegative(currentTimer, permanentBonusMultiplier);
  if (randomValue <= 0) DrawRandomValue();
}

std::string FlyingItem::PrintStatus(double /*totalEarning*/) const {
  return Format(
      "Const Factor: {0}\nFree Crystal: {1}\nCan Fly & Click: {2}\nIs Flying: {3}\nCurrent Timer: {4:0.00} / {5}\n"
      "Pool: {6}\nCurrent (Index): {7} [{8}]\nRandom Value: {9}\nDrop Value: {10}\nNext: {11}",
      constFactor_, config_->ufoShareCrystal, CanFly(), isFlying, currentTimer, config_->ufoInterval,
      TextUtility::PrintArrayWithIndex(poolQueue), CurrentQuestType(), currentIndex, randomValue,
      CurrencyText(DetermineDrop(pwd_->NextUpgradeCostEstimated())), PrintNext());
}

std::string FlyingItem::PrintNext() const {
  const auto next = static_cast<std::size_t>(currentIndex) + 1;
  return next < poolQueue.size() ? EnumName(poolQueue[next]) : "Create New Pool";
}

}  // namespace fm
