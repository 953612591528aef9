/*
 * Walks the game's screens by tapping widgets named by path. An errand is either one row of a
 * fixed table, picked at random, or a round of investing in the zones. Both go back to the park
 * first, because the paths start from there, and both carry on when a tap finds nothing.
 */
#include "stress/Errands.h"

#include <array>

#include "control/CommandController.h"
#include "engine/text/Format.h"
#include "stress/WatchedGame.h"

namespace fm {
namespace {

constexpr const char* kFamePage = "Bottom HUD/buttons[2]";
// Rows with fewer than four paths are filled up with null. Renovation has two rows, one that stops
// at the confirmation and one that goes through with it.
constexpr std::array<const char*, 4> kErrands[] = {
    {"Bottom HUD/buttons[0]", "Spin Wheel Page/watchButton", "Spin Wheel Page/playButton"},
    {"Bottom HUD/buttons[1]", "statisticsInactiveButton"},
    {kFamePage, "prestigeTabButton", "Prestige Panel/renovateButton"},
    {kFamePage, "prestigeTabButton", "Prestige Panel/renovateButton", "Prestige Confirmation Pop Up/renovateButton"},
    {kFamePage, "fameItemTabButton", "CraftButton"},
    {kFamePage, "fameItemTabButton", "Grid/FameItemSelector", "SelectedOverlay/RerollButton"},
    {"Bottom HUD/buttons[3]", "buyButtonInner"},
    {"Bottom HUD/buttons[4]", "watchNowButton"},
    {"Top HUD/crystalButton", "Buy Crystal Selector/buyButton"},
    {"Top HUD/multiplierButton"},
    {"FlyingItemWidget/clickButton", "Top HUD/frenzyModeButton"},
    {"caretakerHireButton", "Caretaker Popup/GachaButton"},
    {"caretakerExistButton", "Caretaker Popup/GachaButton", "Caretaker Popup/ActivateButton"},
};
constexpr int kInvestmentOdds = 4;

}  // namespace

// Int leaves out its upper bound, so one errand in four is an investment.
void RunAnyErrand(WatchedGame& game, RandomSource& random) {
  if (random.Int(0, kInvestmentOdds) == 0) return InvestEverywhere(game);
  game.ReturnToPark();
  for (const char* path : kErrands[random.Int(0, std::size(kErrands))]) {
    if (path) game.TryTap(path);
  }
}

void InvestEverywhere(WatchedGame& game) {
  game.ReturnToPark();
  // The index is signed, since the loop ends when it drops below 0.
  for (auto row = std::ssize(game.cc().World().businessDatas) - 1; row >= 0; --row) {
    const std::string widget = Format("Business Widget {0}/", row);
    // Unlocking is tried only when the upgrade tap fails, so a zone gets one successful tap at
    // most.
    if (!game.TryTap(widget + "statusUpgradeButton")) game.TryTap(widget + "lockedUnlockedButton");
  }
  game.TryTap("feedButton");
}

}  // namespace fm
