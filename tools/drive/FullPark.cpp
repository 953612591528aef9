/*
 * Moves a running game to a late state by writing the player's data directly, then having the
 * controller bring what depends on it up to date. ArrangeFullPark works in order: the levels
 * first, the buffs derived from them next, and the refresh of everything last.
 */
#include "drive/FullPark.h"

#include <algorithm>
#include <cmath>

#include "control/CommandController.h"
#include "control/Screen.h"
#include "control/commands/CommandFameItemPoint.h"
#include "control/commands/CommandTutorial.h"
#include "control/commands/CommandVip.h"

namespace fm {
namespace {

constexpr int kRenovations = 20;
constexpr double kFame = 1e9;

void HireCaretakers(CommandController& cc) {
  PlayerWorldData& world = cc.World();
  // Starts from the number already hired, so only the shortfall is filled. The remainder goes
  // round the zones: with 10 of them, the count 12 picks index 2.
  for (int hired = world.vipList.numberOfVip(); hired < world.wc->extraConfig.vipMaxCount; ++hired) {
    CommandVip::GachaVip(cc, world.businessDatas[hired % world.businessDatas.size()]->id, true);
  }
}

void CraftMementos(CommandController& cc) {
  FameItemList& mementos = cc.World().fameItemList;
  mementos.ExpandSlot(cc.World().wc->extraConfig.fameItemMaxSlot - mementos.openSlot);
  for (int slot = mementos.FindNextSlot(); slot < mementos.openSlot; ++slot) {
    CommandFameItemPoint::CraftFameItem(cc, slot, {}, true);
  }
}

}  // namespace

void ArrangeFullPark(CommandController& cc, int level) {
  PlayerWorldData& world = cc.World();
  std::ranges::fill(cc.player.tutorialState, CommandTutorial::kDone);
  world.totalWorldRebirth = kRenovations;
  cc.TriggerFamePointChanged(kFame);
  for (const std::shared_ptr<BusinessData>& zone : world.businessDatas) zone->levelNumber = level;
  cc.RecalculateMilestoneAndVipBuffs();
  HireCaretakers(cc);
  CraftMementos(cc);
  // The estimate is taken only now, so that it is made for the arranged park.
  cc.TriggerMoneyChanged(world.NextUpgradeCostEstimated());
  cc.spawnManager->ResetBusinessRows();
  cc.TriggerEverything();
}

}  // namespace fm
