// One business of a world: its level, its production cycle, and the formulas for its prices and revenue.
#pragma once

#include <cstdint>
#include <string>

#include "engine/json/Record.h"
#include "model/Enums.h"
#include "model/config/BusinessConfig.h"

namespace fm {

class BusinessData {
 public:
  static constexpr const char* TABLE_NAME = "BusinessData";
  // A cycle of at most this many seconds is too short to animate.
  static constexpr float TimerTooSmall = 0.3f;

  BusinessData(const BusinessConfig& config, int index);

  // Back to unbought. The count of skill activations and the milestone reached stay.
  void InitFromConfig(const BusinessConfig& config);
  void HardReset();
  void AddLevelNumber(double number);
  void SetAutoCollect(bool a) { isAutoCollected = a; }

  double ProfitSpeed() const;
  double ProfitBoost() const;
  // The discount as a fraction, always below 1.
  double ReducePrice() const;
  // Seconds per cycle.
  double CurrentTimeProduction() const;
  bool HasBought() const { return levelNumber > 0; }
  bool IsReadyToBeCollected() const { return currentTimer >= CurrentTimeProduction(); }
  bool IsReadyToBeFed() const { return currentTimer <= 0; }
  // Its first level is still to be had for nothing.
  bool SpecialBusiness() const { return businessConfig.special == 1 && levelNumber == 0; }
  bool IsTimerTooSmall() const { return CurrentTimeProduction() <= TimerTooSmall; }

  double Revenue() const;
  double RevenueProductionPerSecond() const;
  double BuyBusinessPrice_ByNumber(double buyNumber) const;
  // Unguarded: may be negative or NaN.
  double MaxBuy_ByMoney(double currentMoney) const;
  // At least 1, whether or not the money covers it.
  double DetermineBuyNumber_ByMoneyByMultiplier(double currentMoney, MultiplierType multiplierType) const;

  // One fixed step. Pays at most one cycle, and 0 when none was completed.
  double UpdateTimerCollectMoney(float dt);
  // With `wrap`, the time that ran over goes into the next cycle.
  void ResetTimer(bool wrap);
  double OnClickCollectMoney();
  // 0 to 1. A cycle too short to watch shows a full bar, or follows the tap animation.
  float GetCurrentTimerValue() const;
  int GetCurrentTimerSeconds() const;

  std::string PrintStatus(double currentMoney, MultiplierType multiplierType) const;

  int id = 0;
  double levelNumber = 0;
  double currentTimer = 0;
  bool isAutoCollected = false;
  std::int64_t managerBoostCount = 0;
  bool startFeed = false;
  RECORD_FIELDS(id, levelNumber, currentTimer, isAutoCollected, managerBoostCount, startFeed)

  BusinessConfig businessConfig;
  // Position in the world's list, and of its row on screen.
  int idx = 0;
  float animationTimer = 0;

  // Written by the buff calculation.
  double profitSpeedCache = 1;
  double profitBoostCache = 1;
  double priceDiscountCache = 0;
  int milestoneReachedCache = -1;
};

}  // namespace fm
