/*
 * Runs one business: its timer fills up to a cycle and then pays the revenue, and its level sets
 * both revenue and price. The speed, boost and discount are read through guarded getters, which
 * keep the stored buff values within ranges the formulas can work with. Prices follow a geometric
 * series over the levels, and the number of affordable levels comes from solving that series for
 * the count.
 */
#include "model/business/BusinessData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Numeric.h"
#include "model/text/TextUtility.h"
#include "model/util/EconomyMath.h"
#include "model/util/RandomUtility.h"

namespace fm {

namespace {
// Keeps 1 - ReducePrice() above zero, since MaxBuy_ByMoney divides by it.
constexpr float kMaxDiscount = 0.999999f;
}

BusinessData::BusinessData(const BusinessConfig& config, int index) : idx(index) {
  InitFromConfig(config);
}

void BusinessData::InitFromConfig(const BusinessConfig& config) {
  businessConfig = config;
  id = config.id;
  levelNumber = 0;
  currentTimer = 0;
  animationTimer = 0;
  isAutoCollected = false;
  startFeed = false;
  profitSpeedCache = 1;
  profitBoostCache = 1;
  priceDiscountCache = 0;
}

// Also forgets the milestone, which InitFromConfig leaves alone, so the next buff calculation
// counts from none.
void BusinessData::HardReset() {
  InitFromConfig(businessConfig);
  milestoneReachedCache = -1;
}

void BusinessData::AddLevelNumber(double number) {
  RandomUtility::Increment(levelNumber, number);
}

// A factor below 1 counts as 1, so buffs cannot slow a business, and the cycle length is never
// divided by zero.
double BusinessData::ProfitSpeed() const {
  return MaxOf(1, profitSpeedCache);
}

double BusinessData::ProfitBoost() const {
  return MaxOf(1, profitBoostCache);
}

double BusinessData::ReducePrice() const {
  return MaxOf(0, MinOf(priceDiscountCache, kMaxDiscount));
}

double BusinessData::CurrentTimeProduction() const {
  return businessConfig.interval / ProfitSpeed();
}

// A payout is rounded down, but the rate per second below is not. Profit 1.5 at level 3 without a
// boost pays 4, while a cycle of 2 seconds is rated at 2.25 per second.
double BusinessData::Revenue() const {
  return std::floor(businessConfig.profit * levelNumber * ProfitBoost());
}

double BusinessData::RevenueProductionPerSecond() const {
  return RandomUtility::Limit(businessConfig.profit * levelNumber * ProfitBoost() / CurrentTimeProduction());
}

// Sums the prices of the next levels in closed form. With price 100, factor 1.1 and level 0, two
// levels cost 100 * (1 - 1.21) / (1 - 1.1) = 210, which is 100 + 110.
double BusinessData::BuyBusinessPrice_ByNumber(double buyNumber) const {
  const double factor = businessConfig.priceFactor;
  const double series =
      businessConfig.price * (std::pow(factor, levelNumber) - std::pow(factor, levelNumber + buyNumber)) / (1 - factor);
  const double price = std::ceil(series - series * ReducePrice());
  // The comparison is also false for NaN, which a factor of exactly 1 produces through 0 / 0, so
  // that case takes the fallback too.
  return price > 0 ? RandomUtility::Limit(price) : RandomUtility::MAX_ALLOWED_INC;
}

// The price series solved for the count. With price 100, factor 1.1, level 0 and 250 in money, the
// reach is 1.25, its logarithm to base 1.1 is about 2.34, and two levels are affordable.
double BusinessData::MaxBuy_ByMoney(double currentMoney) const {
  const double factor = businessConfig.priceFactor;
  const double reach =
      std::pow(factor, levelNumber) - (1 - factor) * currentMoney / (businessConfig.price * (1 - ReducePrice()));
  return std::floor(std::log(reach) / std::log(factor)) - levelNumber;
}

double BusinessData::DetermineBuyNumber_ByMoneyByMultiplier(double currentMoney, MultiplierType multiplierType) const {
  if (multiplierType == MultiplierType::One) return 1;
  // The remaining multipliers carry their count as the enum value.
  if (multiplierType != MultiplierType::Max) return static_cast<int>(multiplierType);

  const double levels = MaxBuy_ByMoney(currentMoney);
  // The price is checked again because rounding in the logarithms can give one level too many.
  if (RandomUtility::TooHigh(levels) || levels <= 0 || BuyBusinessPrice_ByNumber(levels) > currentMoney) return 1;
  return levels;
}

double BusinessData::UpdateTimerCollectMoney(float dt) {
  if (startFeed || animationTimer > 0) animationTimer += dt;
  // The tap animation runs on after feeding until it passes its length, and then rests at 0.
  if (animationTimer > TimerTooSmall) animationTimer = 0;

  // A full timer is not advanced further. Otherwise it runs if the business was fed or collects by
  // itself.
  if (!IsReadyToBeCollected() && (startFeed || isAutoCollected)) currentTimer += dt;
  if (!IsReadyToBeCollected()) return 0;
  ResetTimer(isAutoCollected);
  return Revenue();
}

void BusinessData::ResetTimer(bool wrap) {
  const double cycle = CurrentTimeProduction();
  // With a cycle of 2 seconds, a timer of 2.15 keeps 0.15. A timer of 7 keeps 1, and the whole
  // cycles passed over are not paid here.
  const double rest = wrap ? currentTimer - std::floor(currentTimer / cycle) * cycle : 0;
  // A timer that dwarfs the cycle leaves only rounding noise, which could stall the business for good.
  currentTimer = rest >= 0 && rest < cycle ? rest : 0;
  startFeed = false;
}

double BusinessData::OnClickCollectMoney() {
  if (!IsReadyToBeCollected()) return 0;
  ResetTimer(false);
  return Revenue();
}

float BusinessData::GetCurrentTimerValue() const {
  // The fraction of the cycle done: 1.5 of 6 seconds give 0.25.
  if (!IsTimerTooSmall()) return static_cast<float>(MinOf(1, std::abs(currentTimer / CurrentTimeProduction())));
  return isAutoCollected ? 1 : std::min(1.0f, animationTimer / TimerTooSmall);
}

int BusinessData::GetCurrentTimerSeconds() const {
  // Rounded up, so the last 0.2 seconds still show as 1, and an overfull timer shows 0.
  return SaturatingCast<int>(MaxOf(0, std::ceil(CurrentTimeProduction() - currentTimer)));
}

std::string BusinessData::PrintStatus(double currentMoney, MultiplierType multiplierType) const {
  const double buyNumber = DetermineBuyNumber_ByMoneyByMultiplier(currentMoney, multiplierType);
  return Format(
      "BusinessID: {0}\nName: {1}\nLevel: {2}\nAuto Collected: {3}\nCurrent Timer: {4:0.000} / {5:0.000}\n"
      "Revenue: ${6}\nRevenue/sec: ${7}\nBuy Number: {8}\nCost: ${9}\n"
      "Profit Boost: {10}\nProfit Speed: {11}\nReduce Price: {12}\nMilestone Reached: {13}",
      id, TextUtility::BusinessNames(this), levelNumber, isAutoCollected, currentTimer, CurrentTimeProduction(),
      CurrencyText(Revenue()), CurrencyText(RevenueProductionPerSecond()), buyNumber,
      CurrencyText(BuyBusinessPrice_ByNumber(buyNumber)), CurrencyText(ProfitBoost()), CurrencyText(ProfitSpeed()),
      CurrencyText(ReducePrice()), milestoneReachedCache);
}

}  // namespace fm
