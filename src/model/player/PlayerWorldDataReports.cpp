// How a world describes itself to analytics and to the debug tools.
#include <span>

#include "engine/core/Numeric.h"
#include "engine/text/Strings.h"
#include "model/player/PlayerWorldData.h"
#include "model/text/TextUtility.h"

namespace fm {

namespace {

using Counters = WorldUsageCounters;

// In a key, {0} is the world's name.
struct CounterProperty {
  // The name under which analytics receives the value, so a new spelling starts a new property
  // there. It need not match the field's name.
  const char* key;
  // A pointer to member names a counter without needing a world, which lets the tables be
  // constants. The value is read from the world only when the report is made.
  int Counters::*counter;
};

// A counter is reported only if it has a row in one of these tables or its own Set call, so a new
// field in WorldUsageCounters does not show up by itself. The prefix varies within this table:
// most rows use "user.ui.", a few plain "user.".
constexpr CounterProperty kPageCounters[] = {
    {"user.ui.{0}.boosterTimeWarpPage", &Counters::boosterTimeWarpPageCount},
    {"user.ui.{0}.boosterCareTakerPage", &Counters::boosterCareTakerPageCount},
    {"user.ui.{0}.boosterMultipliersPage", &Counters::boosterMultipliersPageCount},
    {"user.ui.{0}.boosterMiscPage", &Counters::boosterMiscPageCount},
    {"user.ui.{0}.jukeboxIcon", &Counters::jukeboxIconCount},
    {"user.ui.{0}.jukeboxPage", &Counters::jukeboxPageCount},
    {"user.ui.{0}.jukeboxVideoTap", &Counters::jukeboxVideoTapCount},
    {"user.ui.{0}.jukeboxVideoWatch", &Counters::jukeboxVideoWatchCount},
    {"user.ui.{0}.jukeboxExtendVideoTap", &Counters::jukeboxExtendVideoTapCount},
    {"user.ui.{0}.jukeboxExtendVideoWatch", &Counters::jukeboxExtendVideoWatchCount},
    {"user.{0}.timeWarpFrom.booster", &Counters::timeWarpFromBoosterCount},
    {"user.ui.{0}.caretaker", &Counters::caretakerPageTapped},
    {"user.ui.{0}.caretakerPageUnassigned", &Counters::caretakerPageUnassignedTabTapped},
    {"user.ui.{0}.caretakerPageSpecial", &Counters::caretakerPageSpecialTabTapped},
    {"user.{0}.multiplierFrom.booster", &Counters::multiplierFromBoosterCount},
    {"user.{0}.multiplierFrom.claw", &Counters::multiplierFromClawCount},
    {"user.{0}.earningSpeedFrom.booster", &Counters::earningSpeedFromBoosterCount},
    {"user.{0}.earningSpeedFrom.claw", &Counters::earningSpeedFromClawCount},
    {"user.ui.{0}.renewVoskButton", &Counters::renewVoskButtonTapped},
    {"user.ui.{0}.drawMementoPage", &Counters::drawMementoPageTabTapped},
    {"user.ui.{0}.renewVoskPage", &Counters::renewVoskPageTabTapped},
    {"user.ui.{0}.completeSuggestedMilestone", &Counters::completeSuggestedMilestoneCount},
};

// These keys all lack the "ui" part, although many of them count taps and pop-ups too.
constexpr CounterProperty kClawAndFrenzyCounters[] = {
    {"user.{0}.craneToyButton", &Counters::craneToyButton},
    {"user.{0}.craneToyPopUp", &Counters::craneToyPopUp},
    {"user.{0}.craneToyVideoButtonTap", &Counters::craneToyVideoButtonTap},
    {"user.{0}.craneToyVideoWatch", &Counters::craneToyVideoWatch},
    {"user.{0}.craneToyGachaButton", &Counters::craneToyGachaButton},
    {"user.{0}.craneToyRewardPopUp", &Counters::craneToyRewardPopUp},
    {"user.{0}.craneToyCollectReward", &Counters::craneToyCollectReward},
    {"user.{0}.craneToyExit", &Counters::craneToyExit},
    {"user.{0}.frenzyButton", &Counters::frenzyButton},
    {"user.{0}.frenzyPopUp", &Counters::frenzyPopUp},
    {"user.{0}.frenzyVideoButtonTap", &Counters::frenzyVideoButtonTap},
    {"user.{0}.frenzyVideoWatch", &Counters::frenzyVideoWatch},
    {"user.{0}.frenzyExit", &Counters::frenzyExit},
    {"user.{0}.frenzyExtendVideoPopUp", &Counters::frenzyExtendVideoPopUp},
    {"user.{0}.frenzyExtendVideoButtonTap", &Counters::frenzyExtendVideoButtonTap},
    {"user.{0}.frenzyExtendVideoWatch", &Counters::frenzyExtendVideoWatch},
    {"user.{0}.frenzyExtendExit", &Counters::frenzyExtendExit},
};

// The first row is no running tally: GetWorldUserProperties recounts specialCaretakerCount before
// this table is read. flyingItemCatchCount and flyingItemGetCount are missing here because that
// method writes them itself.
constexpr CounterProperty kFeatureCounters[] = {
    {"user.{0}.specialCaretaker", &Counters::specialCaretakerCount},
    {"user.{0}.frenzyMode", &Counters::frenzyModeCount},
    {"user.{0}.flyingItemVideoGet", &Counters::flyingItemVideoGet},
    {"user.{0}.flyingItemVideoTap", &Counters::flyingItemVideoTap},
    {"user.{0}.flyingItemVideoNotAvailablePopUp", &Counters::flyingItemVideoNotAvailablePopUp},
    {"user.{0}.flyingItemVideoNotAvailableCollect", &Counters::flyingItemVideoNotAvailableCollect},
    {"user.{0}.flyingItemVideoAvailablePopUp", &Counters::flyingItemVideoAvailablePopUp},
    {"user.{0}.flyingItemVideoAvailableTapWatchVideoButton", &Counters::flyingItemVideoAvailableTapWatchVideoButton},
    {"user.{0}.flyingItemVideoAvailableTapWatch", &Counters::flyingItemVideoAvailableWatch},
    {"user.{0}.flyingItemVideoAvailableCollectNoVideo", &Counters::flyingItemVideoAvailableCollectNoVideo},
    {"user.{0}.flyingItemCrystalGet", &Counters::flyingItemCrystalGet},
    {"user.{0}.flyingItemCrystalTap", &Counters::flyingItemCrystalTap},
    {"user.{0}.flyingItemCrystalPopUp", &Counters::flyingItemCrystalPopUp},
    {"user.{0}.flyingItemCrystalTapCrystalButton", &Counters::flyingItemCrystalTapCrystalButton},
    {"user.{0}.flyingItemCrystalCollectNoCrystal", &Counters::flyingItemCrystalCollectNoCrystal},
    {"user.{0}.boosterIconTap", &Counters::boosterIconTap},
    {"user.{0}.boosterPagePopUp", &Counters::boosterPagePopUp},
    {"user.{0}.boosterExit", &Counters::boosterExit},
    {"user.{0}.openStoreFromHudCrystal", &Counters::openStoreFromHudCrystal},
    {"user.{0}.milestoneCompletePopUp", &Counters::milestoneCompletePopUp},
    {"user.{0}.milestoneCompleteHardResetTap", &Counters::milestoneCompleteHardResetTap},
    {"user.{0}.milestoneCompleteExit", &Counters::milestoneCompleteExit},
};

// One step of a booster purchase. Unlike the plain counters, `counts` points to a whole list, from
// which TrackingBoosterGet picks the number for one booster type.
struct BoosterProperty {
  const char* step;
  std::vector<int> Counters::*counts;
};

// Every shop item goes through all of these rows, so a shop of 4 items makes 20 Set calls.
constexpr BoosterProperty kBoosterCounters[] = {
    {"tap", &Counters::trackingBoosterCountTapped},      {"popUpConfirmation", &Counters::trackingBoosterCountPopup},
    {"yes", &Counters::trackingBoosterCountYes},         {"cancel", &Counters::trackingBoosterCountCancel},
    {"collect", &Counters::trackingBoosterCountCollect},
};

// Gathers the properties of one world in a map. It holds the world by reference and reads it at
// each call, so the world must outlive the writer and any value that needs refreshing must be
// refreshed before it is written.
class PropertyWriter {
 public:
  // The name is put in lower case once, here, and then serves for {0} in every key.
  explicit PropertyWriter(const PlayerWorldData& world) : world_(world), name_(Strings::ToLower(world.wc->world)) {}

  // `details` fill the key from {1} on.
  template <class... Details>
  void Set(std::string_view key, const FormatArg& value, const Details&... details) {
    // In a world named "Park", the key "user.{0}.levelBusiness{1}" with value 25 and detail 3
    // gives "user.park.levelBusiness3" = "25". Setting the same key again replaces the earlier
    // text.
    properties[Format(key, name_, details...)] = ToText(value);
  }

  void SetCounters(std::span<const CounterProperty> rows) {
    // The counters belong to the base class WorldUsageCounters, so the member pointer can be
    // applied to the world directly.
    for (const CounterProperty& row : rows) Set(row.key, world_.*row.counter);
  }

  // Items of one type share their keys, and the last of them counts.
  void SetBoosters() {
    for (const BoosterItemConfig& item : world_.boosterItemConfigsShop) {
      for (const BoosterProperty& row : kBoosterCounters) {
        // Two different types are at work: the key is built from boosterItemType, while the count
        // is looked up by boosterType.
        Set("user.ui.{0}.booster.{1}.{2}", Counters::TrackingBoosterGet(world_.*row.counts, item.boosterType),
            item.boosterItemType, row.step);
      }
    }
  }

  // Businesses that are not owned are reported as well, so the set of keys does not depend on the
  // player's progress.
  void SetBusinesses() {
    for (const auto& business : world_.businessDatas) {
      const int id = business->id;
      // Null when no caretaker is assigned to the business, which is reported as -1 below.
      const int* caretaker = world_.vipList.activeVipByBusiness.Find(id);
      // Written as a whole number. A level beyond the 64-bit range is held at the limit, where a
      // plain cast would be undefined.
      Set("user.{0}.levelBusiness{1}", SaturatingCast<std::int64_t>(business->levelNumber), id);
      // Turns an index from 0 into a count: -1, for none reached, is reported as 0, and index 2 as
      // 3 milestones.
      Set("user.{0}.milestoneBusiness{1}", business->milestoneReachedCache + 1, id);
      Set("user.{0}.skillonCaretakerBusiness{1}", business->managerBoostCount, id);
      Set("user.{0}.caretakerAssignBusiness{1}", caretaker ? *caretaker : -1, id);
    }
    // The same shift from index to count, for the milestones that span all businesses.
    Set("user.{0}.milestoneBusinessAll", world_.allBusinessMilestoneReached + 1);
  }

  void SetMementos() {
    int slot = 0;
    for (const auto& memento : world_.fameItemList.fameItems) {
      // Slots are numbered from 1, in list order. An empty slot is sent as the text "null" and
      // still takes its number, so the mementos after it keep their keys.
      Set("user.{0}.memento.slot{1}", FameItemList::CheckNull(*memento) ? "null" : memento->name, ++slot);
    }
  }

  // Public so that the finished map can be moved out.
  TextMap properties;

 private:
  const PlayerWorldData& world_;
  std::string name_;
};

}  // namespace

// Not const, because it stores the fresh caretaker count in the world. That has to happen before
// SetCounters reaches kFeatureCounters, or the report would carry the number from the previous
// call.
TextMap PlayerWorldData::GetWorldUserProperties() {
  specialCaretakerCount = GetSpecialCaretakerCount();

  PropertyWriter out(*this);
  out.Set("user.{0}.fameCurrent", CurrencyText(CurrentFamePoint()));
  out.Set("user.{0}.fameSpend", CurrencyText(sacrificedWorldFamePoint));
  out.Set("user.{0}.flyingItemCatch", flyingItemCatchCount);
  out.Set("user.{0}.flyingItemGet", flyingItemGetCount);
  // Counts both kinds of renovation, since each passes through CloseEra.
  out.Set("user.{0}.totalRenewVosk", totalWorldRebirth);
  out.Set("user.{0}.currentCash", CurrencyText(currentMoney));
  out.Set("user.{0}.lifetimeEarning", CurrencyText(lifetimeWorldMoney));
  out.Set("user.{0}.sessionRevenue", CurrencyText(sessionMoney));
  // The running era plus the finished ones: 12 now and 30 before give 42. ResetPrestige moves the
  // 12 into the lifetime count, so the total does not drop at a renovation. The sum stops at the
  // limit of its type.
  out.Set("user.{0}.lifetimeUnlockMilestone", SaturatingAdd(sumMilestoneReached, sumMilestoneReachedLifetime));
  out.Set("user.{0}.sessionUnlockMilestone", milestoneUnlockedThisPlaytime);
  out.SetCounters(kPageCounters);
  out.SetBoosters();
  // The same two amounts as fameCurrent and fameSpend, under a second pair of names. A change to
  // one pair has to be made to the other as well.
  out.Set("user.{0}.couponCurrent", CurrencyText(CurrentFamePoint()));
  out.Set("user.{0}.couponSpend", CurrencyText(sacrificedWorldFamePoint));
  out.SetCounters(kClawAndFrenzyCounters);
  // The present length of the list, not a tally over time.
  out.Set("user.{0}.specialVisitor", specialVisitorDatas.size());
  out.SetCounters(kFeatureCounters);
  out.SetBusinesses();
  out.SetMementos();
  // A member of a local object is not moved by itself on return; without std::move the whole map
  // would be copied.
  return std::move(out.properties);
}

// The placeholders go by position, so a new value in the middle shifts all the numbers after it.
// {7} covers the current era only, unlike lifetimeUnlockMilestone in the analytics. {11} is the
// income of all owned businesses, so it includes the amount shown in {10}.
std::string PlayerWorldData::PrintStatistics() const {
  return Format(
      "Available Cash: {0}\nRevenue this Session: {1}\nRevenue this Era: {2}\nRevenue All Era: {3}\n"
      "Total Business on this Era: {4}\nPlaytime: {5}\nTotal Prestige: {6}\nMilestoneS Reached: {7}\n"
      "Current FP: {8}\nTotal FP Spent: {9}\nRevenue/sec with Caretaker: {10}\nRevenue/sec w/o Caretaker: {11}\n"
      "World permanent profit Boost: {12}\nWorld permanent speed Boost: {13}",
      CurrencyText(currentMoney), CurrencyText(sessionMoney), CurrencyText(eraMoney), CurrencyText(lifetimeWorldMoney),
      minLevelAllBusiness, TextUtility::DurationFormatter(totalWorldPlaytime), totalWorldRebirth, sumMilestoneReached,
      CurrencyText(CurrentFamePoint()), CurrencyText(sacrificedWorldFamePoint), CurrencyText(TotalEarning()),
      CurrencyText(TotalEarningEstimated()), permanentProfitMultiplier, permanentSpeedMultiplier);
}

}  // namespace fm
