/*
 * Builds seven tabs of the debug menu that drive and show the park's money, businesses, VIPs,
 * missions, fame and boosters. A page's constructor registers its controls, and their callbacks
 * keep a pointer to the page or references to its fields, so a page has to outlive its controls.
 * Inputs and dropdowns only write those fields; a later click reads them and hands them to a cheat
 * or to a command of the game, and inspectors show the outcome. World data is looked up anew in
 * each callback instead of being held, so the controls follow the world that is active at that
 * moment.
 */
#include <cmath>

#include "control/commands/CommandBoosterItem.h"
#include "control/commands/CommandBusiness.h"
#include "control/commands/CommandFameItemPoint.h"
#include "control/commands/CommandVip.h"
#include "debug/kit/DebugControls.h"
#include "debug/menu/CommandCheat.h"
#include "debug/menu/TesterPages.h"
#include "framework/util/Util.h"
#include "model/text/TextUtility.h"

namespace fm {
namespace {

using namespace CommandCheat;

// The two ways of aiming a business command: each gives a command that calls `command(cc, id, args...)`.
template <class Command>
auto ForAllBusinesses(Command command) {
  // The list of businesses is read at the click, not when the button is made. Extra arguments go
  // to every business alike, after its id.
  return [command](CommandController& cc, auto... args) {
    // The command must not add or remove businesses, since the loop is still walking the list.
    for (const std::shared_ptr<BusinessData>& business : cc.World().businessDatas) command(cc, business->id, args...);
  };
}

// Holds `index` by reference, so the command acts on what is selected at the click. Pass a field
// of the page: a temporary or a local would be gone by then.
template <class Command>
auto ForBusinessAt(const int& index, Command command) {
  return [&index, command](CommandController& cc, auto... args) {
    // A null business skips the command, so a place without a business makes the click do nothing.
    if (const auto business = Util::SafeGet(cc.World().businessDatas, index)) command(cc, business->id, args...);
  };
}

class DebugStatistics final : public TesterPage {
 public:
  static constexpr const char* TABLE_NAME = "STATISTICS";

  explicit DebugStatistics(DebugManager& manager) : TesterPage(manager, TABLE_NAME) {
    AddInput("Input Increase Level", _businessNumber);
    // The std::ref travels through both wrappers and turns into a number only at the cheat's own
    // call. Typing 5 before the click therefore passes 5 for each business, whereas a plain
    // argument would stay at the initial 1.
    AddCommand("Cheat Increase All Business Level", ForAllBusinesses(CheatBuyBusiness_ByBusinessIdByNumber),
               std::ref(_businessNumber));
    AddCommand("Cheat Unlock Manager All Business", ForAllBusinesses(CheatUnlockManager_ByBusinessId));
    AddDropdown("Select Notation", NotationNames(), _notationIndex);

    AddInput("Add Money", _addMoney);
    // With 100 typed and notation index 2, the three buttons add 100, 1,000,000 and 100,000,000.
    AddAmounts(CheatAddMoney_ByAmount, _addMoney, "Cheat Add Money", "Cheat Add Money By Notation",
               "Cheat Add Money By Input x  Notation");
    AddCommand("Cheat Reset Money to 0", CheatResetMoney);

    AddInput("Cheat Increase FP", _addPoint);
    AddAmounts(CheatIncreaseFamePoint_ByFamePoint, _addPoint, "Cheat Add FP", "Cheat Add FP By Notation",
               "Cheat Add FP By Input x Notation");
    AddCommand("Cheat Reset FP to 0", CheatResetFamePoint);
    AddCommand("Reset Prestige Current World", CommandFameItemPoint::ClickPrestige);

    AddInput("Crystal Number", _addCrystal);
    AddCommand("Cheat Add Crystal", CheatAddCrystal_ByNumber, std::ref(_addCrystal));
    AddCommand("Cheat Reset Crystal to 0", CheatResetCrystal);
    AddInspector("Statistics", [this] { return CWorldData().PrintStatistics(); });
  }

 private:
  // Without scale words the dropdown still gets one blank entry. The index then stays 0, which is
  // a factor of 1.
  static std::vector<std::string> NotationNames() {
    const std::vector<std::string>& names = TextUtility::illionsCache();
    return names.empty() ? std::vector<std::string>(1) : names;
  }

  // `input` has to be a field of the page, because all the buttons that use it read it at the
  // click. The cheat takes a double, so whole numbers above 2^53 may be rounded on the way.
  void AddAmounts(void (*cheat)(CommandController&, double), const std::int64_t& input, const char* byInput,
                  const char* byNotation, const char* byBoth) {
    AddCommand(byInput, cheat, std::ref(input));
    AddButton(byNotation, [this, cheat] { cheat(CC(), InNotation(1)); });
    AddButton(byBoth, [this, cheat, &input] { cheat(CC(), InNotation(input)); });
  }

  // The scale words may go on beyond what a double holds.
  double InNotation(std::int64_t count) const {
    // pow(1000, 103) would be 1e309, which overflows to infinity, so the factor is held at the
    // largest double. That also keeps a count of 0 at 0, as zero times infinity is not a number.
    constexpr double kLargest = std::numeric_limits<double>::max();
    const double factor = std::min(std::pow(1000.0, _notationIndex), kLargest);
    // The product can overflow even with a finite factor: 1000 at index 102 is 1e3 times 1e306.
    // The clamp brings it back to the largest double, or to its negative for a negative count.
    return std::clamp(static_cast<double>(count) * factor, -kLargest, kLargest);
  }

  std::int64_t _businessNumber = 1;
  std::int64_t _addMoney = 100;
  std::int64_t _addPoint = 100;
  int _addCrystal = 1000;
  int _notationIndex = 0;
};

class DebugBusiness final : public TesterPage {
 public:
  static constexpr const char* TABLE_NAME = "BUSINESS";

  explicit DebugBusiness(DebugManager& manager) : TesterPage(manager, TABLE_NAME) {
    // One command serves two buttons: the first always passes 1, the second the number typed by
    // then.
    const auto addLevels = ForBusinessAt(_selectedIndex, CheatBuyBusiness_ByBusinessIdByNumber);
    // The names come in the order of businessDatas, so the chosen position can be used directly as
    // an index into that list.
    AddDropdown("Select Business", BusinessNames(), _selectedIndex);
    AddCommand("Buy / Upgrade", ForBusinessAt(_selectedIndex, CommandBusiness::ClickBuyBusiness));
    AddCommand("Cheat Buy/Upgrade", addLevels, 1);
    AddCommand("Feed", ForBusinessAt(_selectedIndex, CommandBusiness::ClickFeedBusiness));
    AddCommand("Cheat Unlock Manager", ForBusinessAt(_selectedIndex, CheatUnlockManager_ByBusinessId));
    AddCommand("Buy All Business", ForAllBusinesses(CommandBusiness::ClickBuyBusiness));
    AddInput("Cheat Increase Level", _increaseLevel);
    AddCommand("Cheat Increase Level", addLevels, std::ref(_increaseLevel));
    AddCommand("Cheat Increase All Business Level", ForAllBusinesses(CheatBuyBusiness_ByBusinessIdByNumber),
               std::ref(_increaseLevel));
    AddInspector("Status", [this] { return DEBUGStatus(); });
    AddInspector("Last Buff Calculation", [this] { return CWorldData().buffCalculator.debugText(); });
  }

 private:
  std::string DEBUGStatus() const {
    // The inspector may ask at any time, so a selection without a business gives an empty text
    // instead of a null access.
    const auto business = Util::SafeGet(CWorldData().businessDatas, _selectedIndex);
    return business ? business->PrintStatus(CWorldData().currentMoney, CC().cMultiplierType()) : "";
  }

  int _increaseLevel = 1;
  int _selectedIndex = 0;
};

class DebugVIP final : public TesterPage {
 public:
  static constexpr const char* TABLE_NAME = "VIP";

  explicit DebugVIP(DebugManager& manager) : TesterPage(manager, TABLE_NAME) {
    AddDropdown("Select Business", BusinessNames(), _businessIndex);
    // Not an AddCommand, since the hired VIP that the call returns is kept for the "Latest VIP"
    // inspector.
    AddButton("Buy VIP", [this] { DEBUGBuyVip(); });
    AddCommand("Activate Buff", ForBusinessAt(_businessIndex, CommandVip::ActivateSelectedVipSkill));
    AddCommand("Timer -30s", CheatAllVipAddTimer, -30);
    AddCommand("Timer +30s", CheatAllVipAddTimer, 30);
    // The amounts are in seconds: 30 minutes are 1800.
    AddCommand("Timer -30m", CheatAllVipAddTimer, -1800);
    AddCommand("Timer +30m", CheatAllVipAddTimer, 1800);
    AddCommand("Get Rare VIP", CommandVip::GachaVipRigged, RarityRank::Rare, false);
    AddCommand("Get Epic VIP", CommandVip::GachaVipRigged, RarityRank::Epic, false);
    AddInspector("Active VIP", [this] { return DEBUGActiveVip(); });
    AddInspector("Number of VIPs", [this] { return ToText(CWorldData().vipList.owned.size()); });
    AddInspector("Latest VIP", [this] { return _lastVip; });
  }

 private:
  void DEBUGBuyVip() {
    const std::shared_ptr<VipData> hired = CommandVip::GachaVip(CC(), BusinessIdAt(_businessIndex), true);
    // When nobody was hired, the text of the last successful purchase stays.
    if (hired) _lastVip = Format("{0}({1})", hired->name, hired->rarity);
  }

  std::string DEBUGActiveVip() const {
    // BusinessIdAt gives -1 for a place without a business, so the one message below covers both a
    // bad selection and a business without a VIP.
    const std::shared_ptr<VipData> vip = CWorldData().vipList.ActiveVipByBusiness(BusinessIdAt(_businessIndex));
    if (!vip) return "Invalid Busines ID or No VIP yet";
    // The placeholders go by position, not by order of appearance: the rarity, passed last, is
    // printed in the brackets, and the state on the second line.
    return Format("{0}({2})\nSkill is {1}", vip->name, vip->currentState, vip->rarity);
  }

  std::string _lastVip = "None yet";
  int _businessIndex = 0;
};

class DebugMission final : public TesterPage {
 public:
  static constexpr const char* TABLE_NAME = "MISSION";

  explicit DebugMission(DebugManager& manager) : TesterPage(manager, TABLE_NAME) {
    for (const int levels : {2, 5, 10, 25, 50}) {
      // `levels` is copied into each button, so the one labelled 2x goes on passing 2 after the
      // loop has moved to 5.
      AddCommand(Format("Set Mission To Upgrade All {0}x", levels), CheatForceMissionToUpgradeAll, levels);
    }
    AddButton("Set Last Reward and Reset Mission", [this] {
      // -1 is also what BusinessIdAt gives for no business. It is set first, so that the
      // recalculation runs on the mission as changed.
      CWorldData().mission.businessId = -1;
      CC().RecalculateMilestoneAndVipBuffs();
    });
    AddInspector("Mission", [this] { return CWorldData().mission.DebugInfo(CC()); });
  }
};

class DebugFamePoint final : public TesterPage {
 public:
  static constexpr const char* TABLE_NAME = "FAME POINT";

  explicit DebugFamePoint(DebugManager& manager) : TesterPage(manager, TABLE_NAME) {
    AddInput("Cheat Add Money", _addMoney);
    AddCommand("Cheat Add Money", CheatAddMoney_ByAmount, std::ref(_addMoney));
    AddInput("Cheat Sacrificed FP", _increaseSacrificedFamePoint);
    AddCommand("Cheat Increase Sacrificed FP", CheatIncreaseSacrificedFamePoint_ByFamePoint,
               std::ref(_increaseSacrificedFamePoint));
    AddInput("Cheat Increase FP", _addPoint);
    AddCommand("Cheat Increase FP", CheatIncreaseFamePoint_ByFamePoint, std::ref(_addPoint));
    AddCommand("Reset Prestige Current World", CommandFameItemPoint::ClickPrestige);
    AddInspector("Status", [this] { return CommandFameItemPoint::PrintFamePointStatus(CC()); });
  }

 private:
  // Needs 64 bits, as 2e15 is far beyond an int. It is still below 2^53, about 9e15, so the
  // cheat's double holds it exactly.
  std::int64_t _addMoney = 2'000'000'000'000'000;
  std::int64_t _addPoint = 2'000'000'000'000'000;
  std::int64_t _increaseSacrificedFamePoint = 13;
};

class DebugFameItem final : public TesterPage {
 public:
  static constexpr const char* TABLE_NAME = "FAME ITEM";

  explicit DebugFameItem(DebugManager& manager) : TesterPage(manager, TABLE_NAME) {
    // The dropdown is kept because its options have to grow when the cheat below opens a slot.
    _dropdown = AddDropdown("Select Slot", SlotNames(), targetSlot);
    // The command wants a callback as well; this page has nothing to do in it, so it passes an
    // empty one.
    AddCommand("Craft New", CommandFameItemPoint::ClickCraftFameItem, std::ref(targetSlot), Action([] {}));
    AddCommand("Cheat Craft New", CheatCraftFameItem_ByTargetSlot, std::ref(targetSlot));
    AddButton("Keep Previous", [this] { DEBUGReplace(false); });
    AddButton("Replace Previous", [this] { DEBUGReplace(true); });
    AddCommand("Buy New Slot", CommandFameItemPoint::BuyFameItemSlot);
    AddButton("Cheat Buy New Slot", [this] {
      // The slot must be opened before the names are made, since SlotNames counts up to the
      // current openSlot.
      CheatOpenFameItemSlot(CC());
      _dropdown->UpdateOptions(SlotNames());
    });
    AddCommand("Reset Prestige Current World", CommandFameItemPoint::ClickPrestige);
    AddInspector("Fame Point", [this] { return CommandFameItemPoint::PrintFamePointStatus(CC()); });
    AddInspector("Fame Item List", [this] {
      return CFameItemList().PrintStatus(static_cast<double>(Player().currentCrystal), CWorldData().FameItemCraftCost(),
                                         CFameItemList().ExpandSlotCost());
    });
    AddInspector("Last Crafted", [this] { return CFameItemList().debugText; });
  }

 private:
  FameItemList& CFameItemList() const { return CWorldData().fameItemList; }

  // Numbering starts at 0, so an entry's place in the dropdown is the slot number that lands in
  // targetSlot.
  std::vector<std::string> SlotNames() const {
    return Util::ToArray(Util::CreateIntArray(0, CFameItemList().openSlot),
                         [](int slot) { return Format("Slot {0}", slot); });
  }

  void DEBUGReplace(bool replace) {
    // ReplaceFameItem is given no slot, so the selected one has to be stored in the shared item
    // list before the call.
    CFameItemList().tempSlotNumber = targetSlot;
    CommandFameItemPoint::ReplaceFameItem(CC(), replace);
  }

  int targetSlot = 0;
  Handle<DebugDropdown> _dropdown;
};

class DebugBoosterItem final : public TesterPage {
 public:
  static constexpr const char* TABLE_NAME = "BOOSTER ITEM";

  explicit DebugBoosterItem(DebugManager& manager) : TesterPage(manager, TABLE_NAME) {
    using namespace CommandBoosterItem;
    AddDropdown("Shop Select BI", Names(CShop()), _selectedShopIndex);
    // The stock buttons are made before `_dropdown` is set further down. That works because they
    // read it at the click, when the constructor is done.
    AddStockButton("Buy", [this] { BuyBoosterItem(CC(), _selectedShopIndex, false); });
    AddStockButton("Buy & Consume", [this] { BuyBoosterItem(CC(), _selectedShopIndex, true); });
    AddStockButton("Cheat Buy", [this] { CheatBuyBoosterItem_ByIndex(CC(), _selectedShopIndex); });
    AddStockButton("Cheat Buy All", [this] {
      // The whole loop is one action, so the inventory dropdown is rebuilt once after the last
      // purchase and not after each item.
      for (int i = 0; i < std::ssize(CShop()); ++i) CheatBuyBoosterItem_ByIndex(CC(), i);
    });
    // Only this dropdown is kept for updates; the one for the shop keeps the options it was made
    // with.
    _dropdown = AddDropdown("Inventory Select BI", Names(CInventory()), _selectedInventoryIndex);
    AddStockButton("Consume Inventory Item", [this] { ClickBoosterItemToConsume(CC(), _selectedInventoryIndex); });
    AddInput("Crystal Number", _addCrystal);
    AddCommand("Cheat Add Crystal", CheatAddCrystal_ByNumber, std::ref(_addCrystal));
    AddInspector("Shop Status", [this] {
      return GetBoosterItemShopStatus(CC()) + "\n\n[Inventory Status]\n" + GetBoosterItemInventoryStatus(CC());
    });
  }

 private:
  const std::vector<BoosterItemConfig>& CShop() const { return CWorldData().boosterItemConfigsShop; }
  const std::vector<BoosterItemConfig>& CInventory() const { return CWorldData().ownedBoosterItems; }

  // An entry's label is the item's status text, so labels can go out of date along with the stock,
  // not just the number of entries.
  static std::vector<std::string> Names(const std::vector<BoosterItemConfig>& items) {
    return Util::ToArray(items, std::mem_fn(&BoosterItemConfig::PrintStatus));
  }

  // For an action that changes the stock, which its dropdown then lists anew.
  void AddStockButton(const std::string& label, Action action) {
    // `action` is moved into the button, which then owns it. The refresh comes second, so that it
    // lists the inventory the action has left; it also runs when the action changed nothing.
    AddButton(label, [this, action = std::move(action)] {
      action();
      _dropdown->UpdateOptions(Names(CInventory()));
    });
  }

  int _addCrystal = 1000;
  int _selectedShopIndex = 0;
  int _selectedInventoryIndex = 0;
  Handle<DebugDropdown> _dropdown;
};

}  // namespace

// `manager` must already have its command controller and a world with its data, because several
// constructors read businesses, slots or shop items to fill their dropdowns. `pages` takes
// ownership of the new pages.
void AddParkPages(DebugManager& manager, TesterPages& pages) {
  AddPages<DebugStatistics, DebugBusiness, DebugVIP, DebugMission, DebugFamePoint, DebugFameItem, DebugBoosterItem>(
      manager, pages);
}

}  // namespace fm
