// The blocks of the configuration that hold for every world.
#pragma once

#include "engine/json/Record.h"

namespace fm {

struct AdsConfig {
  static AdsConfig GetDefault();

  bool footerBannerAdsEnabled = false;
  // These five travel with the record, but no rule reads them.
  bool interstitialAdsEnabled = false;
  bool watchVideoEnabled = false;
  int watchVideoDurationDelay = 0;
  int watchVideoQuantityInOneDay = 0;
  int watchVideoReward = 0;
  // The advert multiplier: seconds per advert, adverts per day, and its profit factor.
  std::int64_t adMultiplierDuration = 0;
  int adMultiplierMax = 0;
  int adMultiplierPower = 0;
  RECORD_FIELDS(footerBannerAdsEnabled, interstitialAdsEnabled, watchVideoEnabled, watchVideoDurationDelay,
                watchVideoQuantityInOneDay, watchVideoReward, adMultiplierDuration, adMultiplierMax, adMultiplierPower)
};

// Travels with the configuration, but no rule reads it.
struct Economy {
  static Economy GetDefault();

  int boosterTutorialCrystal = 0;
  int fbConnectCrystal = 0;
  RECORD_FIELDS(boosterTutorialCrystal, fbConnectCrystal)
};

struct GameplayMatrix {
  static GameplayMatrix GetDefault();

  // Percent more profit for each fame point.
  int fameDefaultMultiplier = 0;
  // Percent more fame points for renovating with an advert.
  int prestigeAdBonusFactor = 0;
  // Fame points on top of the first renovation.
  int prestigeTutorialFame = 0;
  RECORD_FIELDS(fameDefaultMultiplier, prestigeAdBonusFactor, prestigeTutorialFame)
};

struct OfflineEarningConfig {
  static OfflineEarningConfig GetDefault();

  // Factors for collecting with crystals and with an advert.
  int offlineEarningBonusCrystal = 0;
  int offlineEarningBonusVideo = 0;
  int offlineEarningCrystalCost = 0;
  // The seconds away from which an absence counts.
  int offlineEarningDurationBenchmark = 0;
  RECORD_FIELDS(offlineEarningBonusCrystal, offlineEarningBonusVideo, offlineEarningCrystalCost,
                offlineEarningDurationBenchmark)
};

// A "tick" is the step in which a rolled value is drawn.
struct ExtraConfig {
  static ExtraConfig GetDefault();

  double fameItemBaseCost = 0;
  double fameItemNextCostMultiplier = 0;
  double fameItemPercentTick = 0;
  double fameItemPowerTick = 0;
  int fameItemMinSlot = 0;
  int fameItemMaxSlot = 0;
  double vipBaseCost = 0;
  double vipNextCostMultiplier = 0;
  double vipPowerTick = 0;
  double vipPercentTick = 0;
  double vipDurationTick = 0;
  double vipCooldownTick = 0;
  double vipSellRatioWithoutAds = 0;
  int vipMaxCount = 0;
  // Crystals that a hard reset gives, despite the name.
  int hardResetCost = 5000;
  // Hours until the next frenzy; one is drawn.
  std::vector<int> frenzyNextDelay = {3, 4, 6};
  // Minutes.
  int frenzyEffectDuration = 5;
  int frenzyExtendDuration = 1;
  int frenzyClaimDeadline = 60;
  float frenzyEffectPower = 4;
  // Seconds of grace after the deadline.
  std::int64_t frenzyInjuryTime = 90;
  double constFactorOfflineEarningAndFlyingItem = 0;
  int prestigeCrystalCost = 0;
  int initialCrystal = 0;
  int warningCraftFameItemUseFamePointThreshold = 0;
  // Follows "TutorialPopUp" in the name of the template.
  std::string tutorialPopupStyle;
  // BottomPanelButtonOrder values.
  std::vector<int> panelButtonsOrder = {0, 1, 2, 3, 4};
  // Every so many hires, one is offered for an advert.
  int caretakerVideoMod = 11;
  RECORD_FIELDS(fameItemBaseCost, fameItemNextCostMultiplier, fameItemPercentTick, fameItemPowerTick, fameItemMinSlot,
                fameItemMaxSlot, vipBaseCost, vipNextCostMultiplier, vipPowerTick, vipPercentTick, vipDurationTick,
                vipCooldownTick, vipSellRatioWithoutAds, vipMaxCount, hardResetCost, frenzyNextDelay,
                frenzyEffectDuration, frenzyExtendDuration, frenzyClaimDeadline, frenzyEffectPower, frenzyInjuryTime,
                constFactorOfflineEarningAndFlyingItem, prestigeCrystalCost, initialCrystal,
                warningCraftFameItemUseFamePointThreshold, tutorialPopupStyle, panelButtonsOrder, caretakerVideoMod)
};

}  // namespace fm
