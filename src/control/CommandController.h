// The hub that every command and presenter is handed. It owns the player record, runs the tick, raises the change
// events, and is the only writer of money, crystals and fame points.
#pragma once

#include "engine/scene/Routine.h"
#include "engine/scene/Tween.h"
#include "framework/EventManager.h"
#include "model/Enums.h"
#include "model/WorldContext.h"
#include "model/player/PlayerData.h"
#include "model/player/PlayerWorldData.h"

namespace fm {

class AdsHandler;
class AssetManager;
class BoosterItemConfig;
class ConfigManager;
class Main;
class Screen;
class TrackingHandler;

class CommandController final : public WorldContext {
 public:
  static constexpr const char* TABLE_NAME = "CommandController";
  // Seconds: the least between two money events while money flows, and the wait for the last one once it has stopped.
  static constexpr float throttleMoneyChanged = 0.075f;
  static constexpr float throttleForceMoneyChanged = 0.5f;

  CommandController(Main& inMain, AssetManager& assets, ConfigManager& config);
  CommandController(const CommandController&) = delete;
  CommandController& operator=(const CommandController&) = delete;

  // Starts the music and has the screen built; the game is ready when that ends.
  Routine InitGameplay();
  // One fixed step.
  void DoUpdate(float dt);

  PlayerWorldData& World() { return player.CurrentWorld(); }
  TrackingHandler& Tracking() const;
  AdsHandler& Ads() const;

  bool HasCrystals(double amount) const { return static_cast<double>(player.currentCrystal) >= amount; }

  // None of these checks a balance: whoever spends does that first. `skip` leaves the money event out.
  void TriggerMoneyChanged(double delta, bool skip = false);
  // `source` is the name that analytics get; the second form takes the one that goes with `sourceEnum`.
  void TriggerCrystalChanged(CrystalSource sourceEnum, const std::string& source, double delta,
                             bool from_mission = false, double power = 0);
  void TriggerCrystalChanged(CrystalSource sourceEnum, double delta, bool from_mission = false, double power = 0);
  void TriggerFamePointChanged(double delta);

  void TriggerAddPermaProfit(double permaProfit);
  void TriggerAddPermaSpeed(double permaSpeed);
  // Only the first raise counts.
  void TriggerAdMultiplierBooster(int val);
  // Adding needs `item`, and consuming `index`.
  void TriggerBoosterItemInventoryChanged(const BoosterItemConfig* item, BoosterItemActionType action, int index);
  void TriggerBusinessSkinChanged(int id);
  // Raises the events that make every presenter show the present state.
  void TriggerEverything();
  // Also sends a completed mission's reward on its way.
  void RecalculateMilestoneAndVipBuffs();

  // To read or to assign.
  MultiplierType& cMultiplierType() { return World().multiplierType; }
  void ClickChangeMultiplier();
  void ClickChangeCurrencyFormat(CurrencyFormat cf);
  void ClickChangeLanguage(std::string newLanguage);
  void ClickChangeActiveWorld(int worldId, bool byDebug = false);
  void ClickChangeBusinessSkin(int id);

  // The renovation. One paid with crystals keeps the park.
  void ResetPrestigeCurrentWorld(bool withCrystal, bool withAds);
  void ClickHardReset();
  // Brings the presenters back in line with a world that has been reset.
  void DoCleanState();

  // Opens what waits for the player's return: the offline earnings.
  void PopUpQueue();
  void StopWorld(bool b) { stopWorld = b; }
  // "frenzy" or "normal".
  std::string GetCurrentMode() const;

  // The dimmer, for PopUpInstance. Closing takes the pop-up that is on top now, or none.
  void ClickOpenPupUp(Node& go);
  void ClickClosePopUp(Node* go);
  void SetAsSiblingBehind(Node& go);
  static void SetAsSiblingAbove(Node& go, const Node& prev);

  static void LogRefStacktrace(std::string_view fun, std::string_view msg);
  static void LogRefCritical(std::string_view fun, std::string_view msg);

  PlayerData& Player() override { return player; }
  double BuyBusinessPriceById(int businessId) override;
  void EnqueueMilestoneNotice(int businessId, int previous, int reached) override;
  bool HasHardResetOffer() override { return hasInitialized; }
  void ShowHardResetOffer() override;
  void ShowOfferingPopup(const PackageData& package) override;
  int PlayTimeTotalInSeconds() override;

  EventManager OnLanguageChanged;
  EventManager OnMoneyChanged;
  EventManager OnMultiplierChanged;
  EventManager OnCrystalChanged;
  EventManager OnFamePointChanged;
  EventManager OnVipChanged;
  EventManager OnWorldChanged;
  EventManager OnMilestoneCalculated;
  EventManager OnMissionChanged;
  EventManager OnMailChanged;
  EventManager OnAfterCleanState;
  // After each reconciliation with the server time; for one that ends before the screen is built, when it has been.
  EventManager OnAfterLoad;
  EventManager OnBoosterPurchased;

  Main& main;
  AssetManager& assetManager;
  ConfigManager& configManager;
  // Set by InitGameplay, before the first presenter is made.
  Screen* spawnManager = nullptr;
  // Loading overwrites it in place.
  PlayerData player;

  // The screen is built.
  bool hasInitialized = false;
  bool stopWorld = false;
  // An absence is still unpaid, as from a load until its reconciliation, so a save must leave its start alone.
  bool awaitingServerTime = false;
  // The server's last time, and the engine's time when it came. Saves are stamped from these and not from the device's
  // clock, which the player may set anywhere while the game runs.
  std::int64_t serverTime = 0;
  double serverTimeArrivedAt = 0;

 private:
  void FinishStartUp();
  double Produce(float dt);
  void FeedMoney(double earned, float dt);
  void UpdateJukeboxCover(float dt);
  void RefreshMoneyText();
  void QueueMissionReward();
  void UnlockSkins();

  float moneyChangedThrottler = 0;
  float frenzyWindowThrottler = 0;
  bool moneyShouldForceChanged = false;
  Tween dimmerFade_;
};

}  // namespace fm
