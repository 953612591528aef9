// The root of the save. ToJson(player) is the stored text, and Load takes it back.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/bonus/FrenzyMode.h"
#include "model/bonus/VideoJukebox.h"
#include "model/mail/MailManager.h"
#include "model/offers/PackageOffering.h"
#include "model/player/CrystalGainSourceData.h"
#include "model/player/PlayerWorldData.h"

namespace fm {

class PlayerData {
 public:
  // A new player in world 1. `tables` must outlive the record.
  explicit PlayerData(WorldTables& tables);
  ~PlayerData();
  PlayerData(const PlayerData&) = delete;
  PlayerData& operator=(const PlayerData&) = delete;

  // Overwrites the record in place with a stored text; false, and no change at all, when the text is not a player.
  // Afterwards every link and lookup is valid, a value out of its range has fallen back to a sound one, and the
  // player's number format is in effect. The buffs are left to the next calculation.
  bool Load(std::string_view text);
  void ResetDictionary();
  // Grows an older, shorter table to one entry per tutorial point.
  void ExpandTutorialsPoint();

  PlayerWorldData& CurrentWorld() const { return *playerWorlds[static_cast<std::size_t>(currentWorldIdx)]; }
  bool ChangeWorld(int worldId);
  // Adds another world 1 and enters it.
  void UnlockNextWorld(WorldTables& tables);
  // Where two worlds report the same key, the first wins.
  TextMap GetAllWorldUserProperties();

  // The game clock, in seconds, and its day number.
  std::int64_t GetLocalServerTime() const;
  std::int64_t GetLocalServerDate() const;

  void StartFrenzyMode();
  void ExtendFrenzyMode();
  bool FrenzyModeStarted() const { return frenzyModeEnabledAt > 0; }
  bool FrenzyModeExtended() const { return frenzyModeAgain > 0; }
  bool CanExtendFrenzyMode() const { return !FrenzyModeExtended(); }
  bool CanStartFrenzyMode() const { return !FrenzyModeStarted() && FrenzyWindowOpen(); }
  bool AvailableFrenzyMode() const { return CanStartFrenzyMode(); }
  bool CanClaimFrenzyMode() const { return FrenzyModeStarted() || FrenzyWindowOpen(); }

  // Frenzy mode takes its settings from here, whatever the current world.
  const std::shared_ptr<WorldConfig> firstWorldConfig;
  MailManager mailManager;

  double lifetimeMoney = 0;
  std::int64_t currentCrystal = 0;
  std::int64_t spentCrystal = 0;
  // Spending lowers it too.
  double lifetimeCrystal = 0;
  double lifetimeFamePoint = 0;
  double lifetimeSacrificedFamePoint = 0;
  int currentWorldIdx = 0;
  int unlockedWorldCount = 0;

  // Seconds on the game clock; -1 until the server has first told the time.
  std::int64_t firstTimePlayingTimestamp = -1;
  std::int64_t lastTimePlayingTimestamp = -1;
  // When the daily allowance of adverts may be refilled.
  std::int64_t resetTimeVideoJukeboxTimestamp = -1;
  // The game clock is the device's plus these two.
  std::int64_t deltaLocalServer = 0;
  std::int64_t cheatAddTime = 0;

  std::string language = "EN";
  bool batterySaver = false;
  bool notification = true;
  int adsToWatchLeft = 0;
  int flyingItemShareCount = 0;
  // A factor on every reward that an advert pays for.
  int adsMultiplierBooster = 1;
  CurrencyFormat currencyFormat = CurrencyFormat::CFNilionABC;

  // Counted for analytics and the offers.
  int userOpenStatisticTab = 0;
  int userOpenMilestoneTab = 0;
  int userOpenMilestoneDetail = 0;
  int userOpenSummaryPanel = 0;
  int userOpenBoosterShopPanel = 0;
  int userOpenSettingPanel = 0;
  int userToggleBuyBusiness = 0;
  int sendBasicPayloadTrackEventOrderCount = 0;
  int crystalUseOrderCount = 0;
  int crystalGainOrderCount = 0;
  int vipHireOrderCount = 0;
  int vipAssignOrderCount = 0;
  int fameItemCraftOrderCount = 0;
  int changeSkinOrderCount = 0;
  int buyBoosterOrderCount = 0;
  int buyIAPOrderCount = 0;
  // A source gets its entry when it first pays.
  std::vector<CrystalGainSourceData> crystalGainSourceData;
  int totalWatchVideo = 0;
  int totalPlayCraneToy = 0;
  bool hasRateGame = false;
  int hardResetCount = 0;

  // Never empty.
  std::vector<std::unique_ptr<PlayerWorldData>> playerWorlds;
  // By TutorialPoint; above 0 is done.
  std::vector<int> tutorialState;

  // The next chance of a frenzy, on the game clock.
  std::int64_t frenzyModeClaimStartTime = 0;
  std::int64_t frenzyModeClaimDeadline = 0;
  // What the running frenzy counts from; 0 when none runs.
  std::int64_t frenzyModeEnabledAt = 0;
  // Minutes of extension.
  int frenzyModeAgain = 0;

  VideoJukebox videoJukebox;
  FrenzyMode frenzyMode;
  PackageOffering packageOffering;

  RECORD_FIELDS(lifetimeMoney, currentCrystal, spentCrystal, lifetimeCrystal, lifetimeFamePoint,
                lifetimeSacrificedFamePoint, currentWorldIdx, unlockedWorldCount, firstTimePlayingTimestamp,
                lastTimePlayingTimestamp, resetTimeVideoJukeboxTimestamp, deltaLocalServer, cheatAddTime, language,
                batterySaver, notification, adsToWatchLeft, flyingItemShareCount, adsMultiplierBooster, currencyFormat,
                userOpenStatisticTab, userOpenMilestoneTab, userOpenMilestoneDetail, userOpenSummaryPanel,
                userOpenBoosterShopPanel, userOpenSettingPanel, userToggleBuyBusiness,
                sendBasicPayloadTrackEventOrderCount, crystalUseOrderCount, crystalGainOrderCount, vipHireOrderCount,
                vipAssignOrderCount, fameItemCraftOrderCount, changeSkinOrderCount, buyBoosterOrderCount,
                buyIAPOrderCount, crystalGainSourceData, totalWatchVideo, totalPlayCraneToy, hasRateGame,
                hardResetCount, playerWorlds, tutorialState, frenzyModeClaimStartTime, frenzyModeClaimDeadline,
                frenzyModeEnabledAt, frenzyModeAgain, videoJukebox, frenzyMode, packageOffering)

 private:
  bool FrenzyWindowOpen() const;
  void LoadWorlds(const Json& stored);
  void RepairOwnValues();
};

}  // namespace fm
