// The inspectors of the first three pages stay with the world that was current when the menu was built.
#include "control/commands/CommandFlyingItem.h"
#include "control/commands/CommandFrenzyMode.h"
#include "control/commands/CommandOfflineEarning.h"
#include "control/commands/CommandPackage.h"
#include "control/commands/CommandSpinWheel.h"
#include "control/commands/CommandVideoJukebox.h"
#include "control/commands/CommandVip.h"
#include "debug/menu/CommandCheat.h"
#include "debug/menu/TesterPages.h"
#include "engine/core/Numeric.h"
#include "engine/text/Format.h"
#include "model/util/ViewUtility.h"
#include "presentation/SpawnManager.h"
#include "presentation/bonus/FrenzyLateNotifPopUp.h"
#include "presentation/shop/BuyCrystalPanel.h"

namespace fm {
namespace {

using namespace CommandCheat;

// Each row pairs a label with a callable that the panel runs later, long after the constructor has
// returned. The callables hold pointers into this page and into the world, so both must outlive
// the menu rows.
class DebugFlyingItem final : public TesterPage {
 public:
  static constexpr const char* TABLE_NAME = "FLYING ITEM";

  explicit DebugFlyingItem(DebugManager& manager) : TesterPage(manager, TABLE_NAME) {
    const FlyingItem& item = CWorldData().flyingItem;
    AddInput("Cheat Add Money", _addMoney);
    // std::ref hands over the field itself, not its value at build time, so an amount typed into
    // the input above is the one used at the next click. A plain `_addMoney` would freeze the
    // default.
    AddCommand("Cheat Add Money", CheatAddMoney_ByAmount, std::ref(_addMoney));
    // This goes through the command that the player's own click uses, while the cheat below takes
    // the reward directly and then opens the pop-up.
    AddCommand("Click Flying Item", CommandFlyingItem::ClickFlyingItem);
    AddCommand("Cheat Click", CheatClickFlyingItem);
    AddInspector("Status", [this, &item] { return item.PrintStatus(CWorldData().TotalEarningEstimated()); });
    AddInspector("Last Reward", [&item] { return item.debugText; });
  }

 private:
  // The command takes a double. This default lies below 2^53, about 9.007e15, so the conversion
  // keeps it exact; larger inputs may be rounded.
  std::int64_t _addMoney = 2'000'000'000'000'000;
};

// The first command is the player's own spin, and the cheats act on the wheel directly. The four
// below "Cheat Spin" only change the wheel's cooldown or its plays for today, so they set up a
// case which "Spin The Wheel" can then try.
class DebugSpinWheel final : public TesterPage {
 public:
  static constexpr const char* TABLE_NAME = "SPIN WHEEL";

  explicit DebugSpinWheel(DebugManager& manager) : TesterPage(manager, TABLE_NAME) {
    const PlayerWorldData& world = CWorldData();
    AddCommand("Spin The Wheel", CommandSpinWheel::ClickSpinWheel);
    AddCommand("Cheat Spin", CheatSpinTheWheel);
    AddCommand("Reset Cooldown", CheatSpinWheelResetCooldown);
    AddCommand("Zero Cooldown", CheatSpinWheelZeroCooldown);
    AddCommand("Zero Play Today", CheatSpinWheelZeroPlay);
    AddCommand("Last Play Today", CheatSpinWheelLastPlay);
    // The lambda holds a reference to the world and reads `currentMoney` on each call, so the
    // status follows the money as it changes.
    AddInspector("Status", [&world] { return world.spinWheel.PrintStatus(world.currentMoney); });
    AddInspector("Last Reward", [&world] { return world.spinWheel.debugText; });
  }
};

class DebugOfflineEarning final : public TesterPage {
 public:
  static constexpr const char* TABLE_NAME = "OFFLINE EARNING";

  explicit DebugOfflineEarning(DebugManager& manager) : TesterPage(manager, TABLE_NAME) {
    const PlayerWorldData& world = CWorldData();
    AddInput("Add Offline Time", _addOfflineTime);
    // The value replaces the waiting time, so two clicks with 10 leave 10 and not 20. Apply it
    // before "Collect Earning", which works on what is waiting.
    AddCommand("Cheat Add Offline Time", CheatAddOfflineTime_ByEpoch, std::ref(_addOfflineTime));
    AddCommand("Collect Earning", CommandOfflineEarning::ClickCollectOfflineEarning, 1);
    AddInput("Change Const Factor", _newConstFactor);
    AddInspector("Status", [&world] {
      return world.offlineEarning.PrintStatus(world.TotalEarningEstimated(), world.offlineTime);
    });
    AddInspector("Last Reward", [&world] { return world.offlineEarning.debugText; });
  }

 private:
  std::int64_t _addOfflineTime = 10;
  // Only edited: the factor in use is the configuration's.
  std::int64_t _newConstFactor = 20;
};

// The status asks for Player() on each call instead of keeping a reference from the constructor,
// so it shows whichever player is current at that moment.
class DebugVideoJukebox final : public TesterPage {
 public:
  static constexpr const char* TABLE_NAME = "VIDEO JUKEBOX";

  explicit DebugVideoJukebox(DebugManager& manager) : TesterPage(manager, TABLE_NAME) {
    AddCommand("Watch", CommandVideoJukebox::ClickWatchVideoJukebox);
    AddCommand("Extend Duration", CommandVideoJukebox::ClickExtendVideoJukebox);
    AddCommand("Cheat Watch", CheatWatchVideoJukebox);
    AddCommand("Cheat Extend", CheatExtendVideoJukebox);
    AddInput("Input Delta Remaining Timer", deltaRemainingTimer, Unreadable::Zero);
    AddCommand("Cheat Add Remaining Timer", CheatAddRemainingTimerVideoJukebox, std::ref(deltaRemainingTimer));
    AddCommand("Reset", CheatResetVideoJukebox);
    AddInspector("Status", [this] { return Player().videoJukebox.PrintStatus(); });
  }

 private:
  // Negative, so that the untouched input shortens the remaining time; a positive entry lengthens
  // it.
  int deltaRemainingTimer = -3600;
};

// Two groups of times are tested here: the window in which frenzy can be claimed, with a start and
// a deadline, and the moment at which a running frenzy was enabled. Times are in seconds on the
// player's local server clock.
class DebugFrenzyMode final : public TesterPage {
 public:
  static constexpr const char* TABLE_NAME = "FRENZY MODE";

  explicit DebugFrenzyMode(DebugManager& manager) : TesterPage(manager, TABLE_NAME) {
    using namespace CommandFrenzyMode;
    // A negative offset opens the window in the past: with -1800 it began half an hour ago and has
    // half an hour left.
    AddWindow("Cheat Frenzy Available Now", -1800);
    AddWindow("Cheat Frenzy Available In 10s", 10);
    AddWindow("Cheat Frenzy Available In 1m", 60);
    // The window opened 3590 seconds ago and lasts 3600, so its deadline is 10 seconds after the
    // click.
    AddWindow("Cheat Frenzy Available Remaining 10s", -3590);
    // Start and deadline both become 0, with no reference to the clock, unlike the windows above.
    AddCommand("Cheat Frenzy Available Reset", CheatFrenzyAvail, 0, 0);
    // The state is read at the click, not when the row is built, so one button serves both
    // directions.
    AddButton("Cheat Frenzy Status Toggle",
              [this] { Player().FrenzyModeStarted() ? StopFrenzyMode(CC()) : StartFrenzyMode(CC(), false); });
    AddCommand("Cheat Frenzy Remaining to 10s", CheatFrenzyRemain, 10);
    AddCommand("Cheat Frenzy Mode Extend", StartFrenzyMode, true);
    AddButton("Show Frenzy Late PopUp", [this] { SpawnManager::Of(CC()).frenzyLateNotifPopUp->Show(); });
    AddButton("Show Frenzy Again PopUp", [this] { CC().spawnManager->ShowFrenzyAgainPopUp(); });
    AddButton("Show Frenzy Mode PopUp", [this] { CC().spawnManager->ShowFrenzyModePopUp(); });
    AddInput("Input Delta Remaining Timer", deltaRemainingTimer, Unreadable::Zero);
    // Both ends move by the same amount, so the window keeps its length unless one end saturates.
    // With -3600, a window opening in 10 seconds becomes one that opened 3590 seconds ago and
    // closes in 10.
    AddButton("Cheat Add Frenzy Available Timer", [this] {
      CheatFrenzyAvail(CC(), Moved(Player().frenzyModeClaimStartTime), Moved(Player().frenzyModeClaimDeadline));
    });
    AddButton("Cheat Add Frenzy Started Timer",
              [this] { CheatFrenzyStartAt(CC(), Moved(Player().frenzyModeEnabledAt)); });
    AddInspector("Status", [this] { return Player().frenzyMode.PrintStatus(); });
  }

 private:
  // A window of one hour, which opens that many seconds after the click.
  void AddWindow(const std::string& label, std::int64_t opensIn) {
    AddButton(label, [this, opensIn] {
      // The clock is read inside the callback, so the offset counts from the click and not from
      // the building of the menu. Saturating sums stop at the limit of the type instead of
      // overflowing.
      const std::int64_t start = SaturatingAdd(Player().GetLocalServerTime(), opensIn);
      CommandFrenzyMode::CheatFrenzyAvail(CC(), start, SaturatingAdd(start, FrenzyMode::oneHour));
    });
  }

  // The sum is made in 64 bits, so the int delta is widened first and an extreme timestamp cannot
  // wrap round.
  std::int64_t Moved(std::int64_t time) const { return SaturatingAdd(time, deltaRemainingTimer); }

  int deltaRemainingTimer = -3600;
};

class DebugPackage final : public TesterPage {
 public:
  static constexpr const char* TABLE_NAME = "PACKAGE $";

  explicit DebugPackage(DebugManager& manager) : TesterPage(manager, TABLE_NAME) {
    AddCommand("Check Offer", CommandPackage::CheckUserPackageOffer);
    // Builds the ids "iap_crystal_1" to "iap_crystal_6". `pack` is captured by value, since the
    // loop variable is gone by the time a button is pressed.
    for (int pack = 1; pack <= 6; ++pack) {
      AddButton(Format("Claim Package IAP Crystal {0}", pack),
                [this, pack] { CommandPackage::ClaimPackage(CC(), Format("iap_crystal_{0}", pack)); });
    }
    AddButton("Show IAP Page", [this] { ViewUtility::ActiveState(*SpawnManager::Of(CC()).buyCrystalPanel, true); });
    AddButton("Example: 5 Rare Caretaker", [this] {
      for (int i = 0; i < 5; ++i) CommandVip::GachaVipRigged(CC(), RarityRank::Epic, true);
    });
    for (const int profit : {5, 15, 30}) {
      AddButton(Format("Example: Perma Profit +{0}", profit), [this, profit] { CC().TriggerAddPermaProfit(profit); });
    }
    // Speed is passed as the part above one, so 0.3 stands for 1.3x, whereas the advert boost
    // below is passed as the whole factor, 2.
    AddButton("Example: Perma Speed 1.3x", [this] { CC().TriggerAddPermaSpeed(0.3); });
    AddButton("Example: Perma Ad Boost = x2", [this] { CC().TriggerAdMultiplierBooster(2); });
  }
};

}  // namespace

// `pages` receives the page objects and must be kept for as long as the menu can be used, because
// their buttons and inspectors capture `this`. A new page class gets into the menu only by being
// added to this list.
void AddBonusPages(DebugManager& manager, TesterPages& pages) {
  AddPages<DebugFlyingItem, DebugSpinWheel, DebugOfflineEarning, DebugVideoJukebox, DebugFrenzyMode, DebugPackage>(
      manager, pages);
}

}  // namespace fm
