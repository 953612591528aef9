// A park with its wallet, its businesses and the features that belong to it. The world, its nested records and its
// businesses keep their addresses through loads, renovations and hard resets.
#pragma once

#include <memory>
#include <optional>

#include "model/bonus/FlyingItem.h"
#include "model/bonus/SpinWheel.h"
#include "model/boosters/BoosterItemConfig.h"
#include "model/buffs/BuffCalculator.h"
#include "model/business/BusinessData.h"
#include "model/business/OfflineEarning.h"
#include "model/caretakers/VipList.h"
#include "model/config/WorldConfig.h"
#include "model/fame/FamePoint.h"
#include "model/mementos/FameItemList.h"
#include "model/missions/MissionData.h"
#include "model/offers/PackageData.h"
#include "model/player/SpecialVisitorData.h"
#include "model/player/WorldUsageCounters.h"
#include "model/text/CurrencyTuple.h"

namespace fm {

class PlayerData;
class WorldTables;

class PlayerWorldData : public WorldUsageCounters {
 public:
  using MilestoneGroups = OrderedMap<int, std::vector<BusinessMilestoneConfig>>;

  PlayerWorldData(PlayerData& player, int id, WorldTables& tables);
  ~PlayerWorldData();
  PlayerWorldData(const PlayerWorldData&) = delete;
  PlayerWorldData& operator=(const PlayerWorldData&) = delete;

  // PlayerData::Load's share for one world. `stored` must fit this record.
  void Load(Json stored);
  void ResetDictionary();

  // An unknown id is logged, and gives none or an empty list.
  BusinessData* BusinessDataById(int businessId) const;
  // By ascending level. Id 0 gives the milestones for all businesses.
  const std::vector<BusinessMilestoneConfig>& MilestonesByBusinessId(int businessId) const;
  // The last one that the business has reached.
  std::optional<BusinessMilestoneConfig> CurrentMilestoneDataByBusiness(int businessId) const;

  // Money per second: of the businesses that run by themselves, and of all that are owned.
  double TotalEarning() const;
  double TotalEarningEstimated() const;
  // The price of one more level of every business owned.
  double NextUpgradeCostEstimated() const;
  int TotalBusinessOwned() const;
  bool HasBought4thBusiness() const;
  double CurrentFamePoint() const { return lifetimeWorldFamePoint - sacrificedWorldFamePoint; }
  int TotalUnlockedSkinNumber() const { return maxUnlockedSkinId + 1; }
  int GetSpecialCaretakerCount() const;

  // The price of the next hire.
  double GetGachaCost() const;
  bool CanBuyVip() const { return currentMoney >= GetGachaCost(); }
  // Fame points.
  double FameItemCraftCost() const;
  double RevenueNeededToPrestige() const;

  // The two renovations return the fame points gained; granting them is up to the caller.
  double ResetPrestige(bool withAd);
  // Leaves the park standing.
  double ResetPrestigeWithCrystal(bool withAd);
  void DoHardReset();
  // Adds the time away to every running cycle.
  void ResumeTimer(std::int64_t offlineSeconds);

  std::vector<BoosterItemConfig> ConvertBoosterConfigToBoosterItemConfig() const;
  std::vector<PackageData> ConvertPackageConfigToPackageItemData() const;

  // For analytics. Refreshes `specialCaretakerCount`.
  TextMap GetWorldUserProperties();
  std::string PrintStatistics() const;

  // The links and tables come first, and the nested records last, because those read the rest while they are built.
  PlayerData& pd;
  WorldTables& configManager;
  const std::shared_ptr<WorldConfig> wc;
  const std::vector<BusinessConfig> businessConfigs;
  const std::vector<BusinessSkinConfig> businessSkinConfigs;
  const std::vector<BusinessMilestoneConfig> milestoneConfigs;
  const std::vector<ClawRewardConfig> clawRewardsConfig;
  const std::vector<StageConfig> stageConfigs;
  // By `unlockID`, in the order in which the table first names each.
  const MilestoneGroups milestoneDictByBusiness;
  const int milestoneMaxTotal;
  // Neither list changes its length.
  std::vector<BoosterItemConfig> boosterItemConfigsShop;
  std::vector<PackageData> packageDataArray;

  int worldId;
  MultiplierType multiplierType = MultiplierType::One;

  double currentMoney = 0;
  // Earned since the last renovation.
  double eraMoney = 0;
  double lifetimeWorldMoney = 0;
  double permanentProfitMultiplier = 1;
  double permanentSpeedMultiplier = 1;

  double lifetimeWorldFamePoint = 0;
  double sacrificedWorldFamePoint = 0;
  // The largest gain of one renovation, which unlocks skins.
  double maxClaimedFamePoint = 0;
  int maxUnlockedSkinId = 0;
  int activeSkinId = 0;
  int totalWorldRebirth = 0;

  // Spent (so zero or less), won as a reward, and gained in any other way.
  double crystalUse = 0;
  double crystalMission = 0;
  double crystalBought = 0;

  // Seconds, on the game clock.
  std::int64_t saveTimestamp = 0;
  std::int64_t playStartTimestamp;
  std::int64_t totalWorldPlaytime = 0;
  // Time away and its earnings, waiting to be collected.
  std::int64_t offlineTime = 0;
  double offlineEarningValue = 0;

  // Kept by the buff calculation, but for the lifetime count, which sums the finished eras.
  double minLevelAllBusiness = 0;
  int sumMilestoneReached = 0;
  int sumMilestoneReachedMax = 0;
  int sumMilestoneReachedLifetime = 0;
  // An index into the milestones for all businesses, or -1.
  int allBusinessMilestoneReached = -1;

  // A prize that has not been collected yet.
  std::optional<ClawMachineReward> lastSpinwheelReward;
  std::int64_t lastSpinwheelPlayDay = 0;
  int lastSpinwheelPlayCount = 0;

  // One for each row of `businessConfigs`, in the same order.
  std::vector<std::shared_ptr<BusinessData>> businessDatas;
  std::vector<BoosterItemConfig> ownedBoosterItems;
  std::vector<SpecialVisitorData> specialVisitorDatas;
  FlyingItem flyingItem;
  SpinWheel spinWheel;
  VipList vipList;
  FameItemList fameItemList;
  MissionData mission;

  RECORD_FIELDS(multiplierType, businessDatas, ownedBoosterItems, flyingItem, vipList, fameItemList, mission, spinWheel,
                specialVisitorDatas, worldId, lifetimeWorldFamePoint, crystalUse, crystalMission, crystalBought,
                saveTimestamp, playStartTimestamp, permanentProfitMultiplier, permanentSpeedMultiplier,
                maxClaimedFamePoint, maxUnlockedSkinId, activeSkinId, currentMoney, eraMoney, lifetimeWorldMoney,
                totalWorldRebirth, totalWorldPlaytime, minLevelAllBusiness, sumMilestoneReached, sumMilestoneReachedMax,
                sumMilestoneReachedLifetime, allBusinessMilestoneReached, sacrificedWorldFamePoint, offlineTime,
                offlineEarningValue, lastSpinwheelReward, lastSpinwheelPlayDay, lastSpinwheelPlayCount,
                specialCaretakerCount, frenzyModeCount, flyingItemGetCount, flyingItemCatchCount, craneToyButton,
                craneToyPopUp, craneToyVideoButtonTap, craneToyVideoWatch, craneToyGachaButton, craneToyRewardPopUp,
                craneToyCollectReward, craneToyExit, frenzyButton, frenzyPopUp, frenzyVideoButtonTap, frenzyVideoWatch,
                frenzyExit, frenzyExtendVideoPopUp, frenzyExtendVideoButtonTap, frenzyExtendVideoWatch,
                frenzyExtendExit, flyingItemVideoGet, flyingItemVideoTap, flyingItemVideoNotAvailablePopUp,
                flyingItemVideoNotAvailableCollect, flyingItemVideoAvailablePopUp,
                flyingItemVideoAvailableTapWatchVideoButton, flyingItemVideoAvailableWatch,
                flyingItemVideoAvailableCollectNoVideo, flyingItemCrystalGet, flyingItemCrystalTap,
                flyingItemCrystalPopUp, flyingItemCrystalTapCrystalButton, flyingItemCrystalCollectNoCrystal,
                boosterIconTap, boosterPagePopUp, boosterExit, openStoreFromHudCrystal, milestoneCompletePopUp,
                milestoneCompleteHardResetTap, milestoneCompleteExit, caretakerPageTapped,
                caretakerPageUnassignedTabTapped, caretakerPageSpecialTabTapped, renewVoskButtonTapped,
                drawMementoPageTabTapped, renewVoskPageTabTapped, multiplierFromBoosterCount, multiplierFromClawCount,
                earningSpeedFromBoosterCount, earningSpeedFromClawCount, timeWarpFromBoosterCount,
                completeSuggestedMilestoneCount, trackingBoosterCountTapped, trackingBoosterCountPopup,
                trackingBoosterCountYes, trackingBoosterCountCancel, trackingBoosterCountCollect,
                boosterTimeWarpPageCount, boosterCareTakerPageCount, boosterMultipliersPageCount, boosterMiscPageCount,
                jukeboxIconCount, jukeboxPageCount, jukeboxVideoTapCount, jukeboxVideoWatchCount,
                jukeboxExtendVideoTapCount, jukeboxExtendVideoWatchCount)

  // Since the game was started.
  double sessionMoney = 0;
  int milestoneUnlockedThisPlaytime = 0;
  // The sum of all levels.
  double allBusinessTotalCount = 0;
  // `currentMoney` as the top bar shows it.
  CurrencyTuple currentCurrencyTupleCache;
  FamePoint famePoint;
  OfflineEarning offlineEarning;
  BuffCalculator buffCalculator;

 private:
  BusinessData* FindBusiness(int businessId) const;
  void StartNewEra();
  double CloseEra(bool withAd);
  void LoadBusinesses(const Json& stored);
  void RepairOwnValues();

  OrderedMap<int, BusinessData*> businessDict;
};

}  // namespace fm
