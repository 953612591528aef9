// The tick, the currencies and the small choices. Start-up, the resets and the dimmer have files of their own.
#include "control/CommandController.h"

#include <algorithm>
#include <cmath>

#include "control/ConnectionScreen.h"
#include "control/Main.h"
#include "control/Screen.h"
#include "control/assets/ConfigManager.h"
#include "control/commands/CommandBusiness.h"
#include "control/commands/CommandFrenzyMode.h"
#include "control/commands/CommandOfflineEarning.h"
#include "control/commands/CommandPackage.h"
#include "control/commands/CommandTutorial.h"
#include "control/commands/CommandVip.h"
#include "engine/core/Numeric.h"
#include "framework/KEP.h"
#include "model/text/EnumTranslator.h"
#include "model/text/TextUtility.h"
#include "model/util/RandomUtility.h"
#include "model/util/TimeUtility.h"
#include "services/analytics/TrackingHandler.h"
#include "services/hub/GameSupport.h"

namespace fm {

namespace {

using RandomUtility::Increment;

// Looks up the gain record of `source`, or appends a new one. The reference points into the
// vector, so it holds only until the next append and should be used at once.
CrystalGainSourceData& GainsFrom(PlayerData& player, CrystalSource source) {
  std::vector<CrystalGainSourceData>& gains = player.crystalGainSourceData;
  const auto known = std::ranges::find(gains, source, &CrystalGainSourceData::SourceType);
  return known != gains.end() ? *known : gains.emplace_back(source);
}

// The order in which the button steps: One, Ten, TwentyFive, Hundred, Max and back to One. A value
// outside the enum matches no case and yields nothing, so that the caller can log it and leave the
// setting alone.
std::optional<MultiplierType> NextMultiplier(MultiplierType current) {
  switch (current) {
    case MultiplierType::One: return MultiplierType::Ten;
    case MultiplierType::Ten: return MultiplierType::TwentyFive;
    case MultiplierType::TwentyFive: return MultiplierType::Hundred;
    case MultiplierType::Hundred: return MultiplierType::Max;
    case MultiplierType::Max: return MultiplierType::One;
  }
  return std::nullopt;
}

}  // namespace

CommandController::CommandController(Main& inMain, AssetManager& assets, ConfigManager& config)
    : main(inMain), assetManager(assets), configManager(config), player(config) {
  // Main loads the stored record only after this constructor, so the language here is that of a
  // new record. The texts must be there before the connection screen makes its pop-up.
  configManager.LoadTranslation(player.language);
  KEP::Trace("Initializing CommandController with config:");
  if (ConnectionScreen* connection = main.Connection()) connection->InitNoInternetPopUp(*this);

  // How many levels Max buys depends on the money.
  OnMoneyChanged.AddListener([this] {
    // The listener holds `this`, which is fine because the event is a member and goes when the
    // controller goes.
    if (cMultiplierType() == MultiplierType::Max) OnMultiplierChanged.Invoke();
  });
}

// Dereferences `gameSupport` unchecked, so it may be called only once Main::Init has made it. The
// same goes for Ads.
TrackingHandler& CommandController::Tracking() const {
  return *main.gameSupport->trackingHandler;
}

AdsHandler& CommandController::Ads() const {
  return *main.gameSupport->adsHandler;
}

// Stands still until FinishStartUp has set `hasInitialized`, and while the world is stopped.
// Income comes before the jukebox and caretaker timers, so a buff that runs out in this step still
// counts for the money made in it.
void CommandController::DoUpdate(float dt) {
  if (!hasInitialized || stopWorld) return;
  Screen& screen = *spawnManager;
  PlayerWorldData& world = World();

  CommandBusiness::BoughtBusinessDoUpdate(*this);
  if (screen.IsCaretakerPopUpShown()) CommandVip::DoUpdateVipPanel(*this);
  FeedMoney(Produce(dt), dt);

  world.flyingItem.DoUpdate(dt);
  screen.UpdateFlyingItem();
  UpdateJukeboxCover(dt);
  screen.UpdateMilestoneBuffQueue(dt);
  frenzyWindowThrottler += dt;
  // Looks about once a second of play. The overshoot is dropped: steps of 0.3 reach 1.2, the check
  // runs, and counting starts again from 0 and not from 0.2.
  if (frenzyWindowThrottler >= 1) {
    frenzyWindowThrottler = 0;
    CommandFrenzyMode::DrawWindowIfMissed(*this);
  }
  screen.UpdateTopHud();
  screen.UpdateFrenzyModePopUp();

  world.spinWheel.DoUpdate(dt);
  screen.UpdateSpinWheelPageIfShown();
  screen.UpdateVideoJukeboxPageIfShown();

  // Both timers are advanced before the results are combined. With the calls inside the `||`, an
  // ended multiplier would keep the skill timers from moving in that step. If both end together,
  // one recalculation serves them.
  const bool multiplierEnded = player.videoJukebox.DoUpdate(dt);
  const bool skillEnded = world.vipList.UpdateTimers(dt);
  if (multiplierEnded || skillEnded) RecalculateMilestoneAndVipBuffs();
}

// Advances the timers of the bought businesses and adds up what they yield. Nothing is credited
// here: the sum goes to FeedMoney, so one step makes at most one change of money however many
// businesses pay out.
double CommandController::Produce(float dt) {
  double earned = 0;
  for (const std::shared_ptr<BusinessData>& business : World().businessDatas) {
    if (!business->HasBought()) continue;
    earned += business->UpdateTimerCollectMoney(dt);
    if (!business->isAutoCollected) spawnManager->UpdateFeedButton(business->idx);
  }
  return earned;
}

// The money arrives at once. Only its event, which rewrites many texts, is throttled.
void CommandController::FeedMoney(double earned, float dt) {
  // Counts in steps without income too, and so measures the time since FeedMoney last raised the
  // event. With steps of 0.02 and steady income, the first three (0.02, 0.04, 0.06) skip the event
  // and the fourth, at 0.08, passes 0.075 and raises it.
  moneyChangedThrottler += dt;
  if (earned > 0) {
    const bool skip = moneyChangedThrottler < throttleMoneyChanged;
    TriggerMoneyChanged(earned, skip);
    if (skip) {
      // Remembers that listeners have missed a change. Only the closing event below clears it.
      moneyShouldForceChanged = true;
    } else {
      moneyChangedThrottler = 0;
    }
  } else if (moneyShouldForceChanged && moneyChangedThrottler > throttleForceMoneyChanged) {
    // Income has stopped, so no later gain would bring the texts up to date. A delta of 0 leaves
    // the sums as they are and merely raises the event that was left out.
    TriggerMoneyChanged(0);
    moneyShouldForceChanged = false;
    moneyChangedThrottler = 0;
  }
}

void CommandController::UpdateJukeboxCover(float dt) {
  spawnManager->UpdateJukeboxCoverTimer(dt, SaturatingCast<std::int64_t>(player.videoJukebox.remainingTimer));
}

// A gain also enters the four running sums, while spending lowers only the current money. From
// zero, a gain of 100 and a cost of 30 leave 70 to spend and 100 in each sum.
void CommandController::TriggerMoneyChanged(double delta, bool skip) {
  PlayerWorldData& world = World();
  Increment(world.currentMoney, delta);
  if (delta > 0) {
    for (double* sum : {&player.lifetimeMoney, &world.lifetimeWorldMoney, &world.sessionMoney, &world.eraMoney}) {
      Increment(*sum, delta);
    }
    // Checked on each gain, even one whose event is skipped. The two tutorials further down wait
    // for a call that raises the event.
    CommandTutorial::CheckTutorial(*this, TutorialPoint::Tutorial2_BuyCaretaker);
  }
  // Done before the skip, so the cached text follows the money even when the listeners are not
  // told.
  RefreshMoneyText();
  if (skip) return;

  OnMoneyChanged.Invoke();
  CommandTutorial::CheckTutorial(*this, TutorialPoint::Tutorial5_PrestigeGuide);
  CommandTutorial::CheckTutorial(*this, TutorialPoint::Tutorial7_RenovateAgain);
}

// The cached text does not follow the money by itself. Whatever changes the amount, the active
// world, the currency format or the language has to call this before raising its event, or
// listeners show the old text.
void CommandController::RefreshMoneyText() {
  World().currentCurrencyTupleCache.ResetFrom(World().currentMoney);
}

void CommandController::TriggerCrystalChanged(CrystalSource sourceEnum, double delta, bool from_mission, double power) {
  TriggerCrystalChanged(sourceEnum, EnumTranslator::XTrackingPurpose(sourceEnum), delta, from_mission, power);
}

// The balance is kept in whole crystals, while the statistics take the delta as it comes. A delta
// of 0 counts as a gain, and `from_mission` matters only for gains.
void CommandController::TriggerCrystalChanged(CrystalSource sourceEnum, const std::string& source, double delta,
                                              bool from_mission, double /*power*/) {
  PlayerWorldData& world = World();
  const bool spending = delta < 0;
  const auto whole = SaturatingCast<std::int64_t>(delta);

  (spending ? world.crystalUse : from_mission ? world.crystalMission : world.crystalBought) += delta;
  player.currentCrystal = SaturatingAdd(player.currentCrystal, whole);
  player.lifetimeCrystal += delta;
  // Listeners already see the new balance here, but not yet the order counts and the per-source
  // totals, which are updated below.
  OnCrystalChanged.Invoke();

  if (spending) {
    CountUp(player.crystalUseOrderCount);
    // `whole` is negative when spending, so subtracting it makes the total grow: a delta of -50
    // adds 50.
    player.spentCrystal = SaturatingSubtract(player.spentCrystal, whole);
    Tracking().TrackAppsflyer(TrackingType::SpendCrystal, "");
    Tracking().TrackSwrvePlayerSpendCrystal(source, -delta, player.crystalUseOrderCount);
    return;
  }
  CrystalGainSourceData& gains = GainsFrom(player, sourceEnum);
  gains.TotalCrystalGained = SaturatingAdd(gains.TotalCrystalGained, whole);
  // A debug gain enters the per-source totals but is neither counted as an order nor reported to
  // analytics.
  if (sourceEnum == CrystalSource::DEBUG) return;
  CountUp(player.crystalGainOrderCount);
  Tracking().TrackSwrvePlayerGetCrystal(source, delta, player.crystalGainOrderCount);
}

// Writes no balance. Gains and sacrifices go into separate sums, and a negative delta is turned
// round first, so that -20 adds 20 to the sacrificed points.
void CommandController::TriggerFamePointChanged(double delta) {
  PlayerWorldData& world = World();
  if (delta > 0) {
    Increment(world.lifetimeWorldFamePoint, delta);
    Increment(player.lifetimeFamePoint, delta);
  } else {
    Increment(world.sacrificedWorldFamePoint, -delta);
    Increment(player.lifetimeSacrificedFamePoint, -delta);
  }
  OnFamePointChanged.Invoke();
}

void CommandController::TriggerAddPermaProfit(double permaProfit) {
  KEP::Trace("TriggerAddPermaProfit: {0}", permaProfit);
  // Raises are added and not multiplied: two of 0.5 lift the multiplier by 1. The recalculation
  // must follow, since the buffs are worked out there.
  World().permanentProfitMultiplier += permaProfit;
  RecalculateMilestoneAndVipBuffs();
}

void CommandController::TriggerAddPermaSpeed(double permaSpeed) {
  KEP::Trace("TriggerAddPermaSpeed: {0}", permaSpeed);
  World().permanentSpeedMultiplier += permaSpeed;
  RecalculateMilestoneAndVipBuffs();
}

void CommandController::TriggerAdMultiplierBooster(int val) {
  KEP::Trace("TriggerAdMultiplierBooster: {0}", val);
  // Starting from 1, a raise to 3 is taken and a later 5 is ignored. A raise to 1 or less does not
  // use up the chance, as the next one still finds a value of at most 1.
  if (player.adsMultiplierBooster <= 1) player.adsMultiplierBooster = val;
}

// Adding stores a copy of the item. Consuming moves the later items down by one, so an index taken
// before the call may name another item after it. A null item or an index out of range changes
// nothing and is not logged; only an unknown action is.
void CommandController::TriggerBoosterItemInventoryChanged(const BoosterItemConfig* item, BoosterItemActionType action,
                                                           int index) {
  std::vector<BoosterItemConfig>& owned = World().ownedBoosterItems;
  switch (action) {
    case BoosterItemActionType::ActionAdd:
      if (item) owned.push_back(*item);
      return;
    case BoosterItemActionType::ActionConsume:
      if (index >= 0 && index < std::ssize(owned)) owned.erase(owned.begin() + index);
      return;
  }
  LogRefCritical("TriggerBoosterItemInventoryChanged", Format("Unrecognized ActionType: {0}", action));
}

// Does not check `id`. ClickChangeBusinessSkin tests the range beforehand, and UnlockSkins passes
// a skin that it has just unlocked.
void CommandController::TriggerBusinessSkinChanged(int id) {
  World().activeSkinId = id;
  CountUp(player.changeSkinOrderCount);
  Tracking().TrackSwrvePlayerChangeZone(id, player.changeSkinOrderCount);
}

void CommandController::TriggerEverything() {
  RefreshMoneyText();
  for (const EventManager* event : {&OnCrystalChanged, &OnFamePointChanged, &OnLanguageChanged, &OnMoneyChanged,
                                    &OnMultiplierChanged, &OnVipChanged}) {
    event->Invoke();
  }
}

void CommandController::RecalculateMilestoneAndVipBuffs() {
  LogRefStacktrace("RecalculateMilestoneAndVipBuffs", "Doing Calculation");
  // A true result means that a mission reward is due. It is queued before the mission event, so
  // listeners find a gold reward already turned into money. The milestone event follows in either
  // case.
  if (World().buffCalculator.CalculateAndApplyBoost(*this)) {
    QueueMissionReward();
    OnMissionChanged.Invoke();
  }
  OnMilestoneCalculated.Invoke();
}

// Wraps the payment in `credit`, to be run now or later. The closures copy the reward's value,
// because the mission's own fields may have changed by the time they run.
void CommandController::QueueMissionReward() {
  MissionData& mission = World().mission;
  Action credit;
  if (mission.lastRewardType == MissionReward::MRCrystal) {
    credit = [this, crystals = mission.lastRewardValue] {
      TriggerCrystalChanged(CrystalSource::StageReward, crystals, true);
    };
  } else if (mission.lastRewardType == MissionReward::MRGold) {
    // Until now the value was minutes of income.
    mission.lastRewardValue =
        mission.lastRewardValue * World().TotalEarningEstimated() * TimeUtility::kSecondsPerMinute;
    // The field now holds money: 10 minutes at an estimated income of 5 make 10 * 5 * 60 = 3000. A
    // second pass over the same reward would convert it again, so each reward may come here only
    // once.
    credit = [this, money = mission.lastRewardValue] { TriggerMoneyChanged(money); };
  } else {
    return;
  }

  // With the screen built, the payment is handed over together with its animation. Before that
  // there may be no screen at all, as a load can come first, so the reward is credited at once.
  if (hasInitialized) {
    spawnManager->QueueRewardAnimation(mission.lastRewardType, mission.lastRewardValue, std::move(credit));
  } else {
    credit();
  }
}

void CommandController::ClickChangeMultiplier() {
  const std::optional<MultiplierType> next = NextMultiplier(cMultiplierType());
  if (!next) {
    return LogRefCritical("ClickChangeMultiplier", Format("Unrecognized MultiplierType: {0}", cMultiplierType()));
  }
  // The accessor returns a reference into the active world, so the choice belongs to that world
  // and not to the player.
  cMultiplierType() = *next;
  OnMultiplierChanged.Invoke();
  CountUp(player.userToggleBuyBusiness);
}

void CommandController::ClickChangeCurrencyFormat(CurrencyFormat cf) {
  if (!IsEnumMember(cf)) {
    return LogRefCritical("ClickChangeCurrencyFormat", Format("Unrecognized CurrencyFormat: {0}", cf));
  }
  player.currencyFormat = cf;
  // The format is held both in the record and in TextUtility. Both must be set before the money
  // text is rebuilt, or the cache would keep the old format. The language event then has the other
  // texts rewritten.
  TextUtility::lastCurrencyFormat() = cf;
  RefreshMoneyText();
  OnLanguageChanged.Invoke();
}

void CommandController::ClickChangeLanguage(std::string newLanguage) {
  // The argument is moved from here, so the lines below must read the record and not
  // `newLanguage`.
  player.language = std::move(newLanguage);
  configManager.LoadTranslation(player.language);
  RefreshMoneyText();
  OnLanguageChanged.Invoke();
}

void CommandController::ClickChangeActiveWorld(int worldId, bool /*byDebug*/) {
  // A refused change raises no events. After an accepted one World() gives the new park, so the
  // money text is rebuilt from it before the listeners run.
  if (!player.ChangeWorld(worldId)) return;
  RefreshMoneyText();
  OnMoneyChanged.Invoke();
  OnVipChanged.Invoke();
  OnWorldChanged.Invoke();
}

// Skins from 0 up to the highest unlocked may be chosen. With 3 as the highest, a click on 4 is
// logged and the active skin stays.
void CommandController::ClickChangeBusinessSkin(int id) {
  const int highest = World().maxUnlockedSkinId;
  if (id < 0 || id > highest) {
    return LogRefStacktrace("ClickChangeBusinessSkin", Format("Skin {0} is locked, unlocked up to {1}", id, highest));
  }
  TriggerBusinessSkinChanged(id);
}

void CommandController::PopUpQueue() {
  CommandOfflineEarning::ShowOfflineEarningPopUp(*this);
}

std::string CommandController::GetCurrentMode() const {
  return player.FrenzyModeStarted() ? "frenzy" : "normal";
}

void CommandController::LogRefStacktrace(std::string_view fun, std::string_view msg) {
  KEP::RefStacktrace(TABLE_NAME, fun, msg);
}

void CommandController::LogRefCritical(std::string_view fun, std::string_view msg) {
  KEP::RefCritical(TABLE_NAME, fun, msg);
}

double CommandController::BuyBusinessPriceById(int businessId) {
  return CommandBusiness::BuyBusinessPriceById(*this, businessId);
}

void CommandController::EnqueueMilestoneNotice(int businessId, int previous, int reached) {
  // Milestones reached before the screen is built, as during a load, get no notice, since
  // `spawnManager` may still be null.
  if (hasInitialized) spawnManager->EnqueueMilestoneBuff(businessId, previous, reached);
}

// Needs the screen. HasHardResetOffer answers false until it is built, so callers should ask that
// first.
void CommandController::ShowHardResetOffer() {
  spawnManager->ShowHardResetPopUp();
}

void CommandController::ShowOfferingPopup(const PackageData& package) {
  CommandPackage::ShowOfferingPopup(*this, package);
}

int CommandController::PlayTimeTotalInSeconds() {
  return Tracking().trackingData.playTimeTotalInSeconds;
}

}  // namespace fm
