/*
 * Supplies the built-in values of the shared configuration blocks. Each function returns a fresh
 * record by value and names just the members it sets; a member left out keeps its initializer from
 * the header. The names must stay in declaration order, as C++ requires of designated
 * initializers.
 */
#include "model/config/Tunables.h"

namespace fm {

AdsConfig AdsConfig::GetDefault() {
  return {
      .watchVideoDurationDelay = 300,
      .watchVideoQuantityInOneDay = 10,
      .watchVideoReward = 50,
      .adMultiplierDuration = 3600,
      .adMultiplierMax = 12,
      .adMultiplierPower = 2,
  };
}

Economy Economy::GetDefault() {
  return {.boosterTutorialCrystal = 100, .fbConnectCrystal = 100};
}

GameplayMatrix GameplayMatrix::GetDefault() {
  return {.fameDefaultMultiplier = 2, .prestigeAdBonusFactor = 20, .prestigeTutorialFame = 1000};
}

OfflineEarningConfig OfflineEarningConfig::GetDefault() {
  return {
      .offlineEarningBonusCrystal = 3,
      .offlineEarningBonusVideo = 2,
      .offlineEarningCrystalCost = 10,
      .offlineEarningDurationBenchmark = 30,
  };
}

// Members left out, such as hardResetCost (5000), frenzyNextDelay and caretakerVideoMod, take the
// values that the header gives them.
ExtraConfig ExtraConfig::GetDefault() {
  return {
      .fameItemBaseCost = 50,
      .fameItemNextCostMultiplier = 8.1,
      .fameItemPercentTick = 1,
      .fameItemPowerTick = 0.1,
      .fameItemMinSlot = 3,
      .fameItemMaxSlot = 35,
      .vipBaseCost = 1000,
      .vipNextCostMultiplier = 11.7,
      .vipPowerTick = 0.5,
      .vipPercentTick = 5,
      .vipDurationTick = 30,
      .vipCooldownTick = 60,
      .vipSellRatioWithoutAds = 0.15,
      .vipMaxCount = 50,
      .constFactorOfflineEarningAndFlyingItem = 2,
      .prestigeCrystalCost = 100,
      .initialCrystal = 5000,
      .warningCraftFameItemUseFamePointThreshold = 30,
  };
}

}  // namespace fm
