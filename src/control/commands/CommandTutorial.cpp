/*
 * Decides when a tutorial point is shown, and keeps the player's state for each point.
 * CheckTutorial passes a point through three filters, the world, the stored state and the
 * condition in IsDue, and then opens the pop-up. FlagTutorial writes the state that later checks
 * read.
 */
#include "control/commands/CommandTutorial.h"

#include <algorithm>

#include "control/CommandController.h"
#include "control/Screen.h"
#include "control/commands/CommandFameItemPoint.h"
#include "control/screen/PopUpInstance.h"
#include "engine/text/Format.h"
#include "services/analytics/TrackingHandler.h"

namespace fm::CommandTutorial {

namespace {

// In a world with another id, CheckTutorial returns before it looks at the point.
constexpr int kTutorialWorld = 1;

// A park may have fewer businesses than the tutorial knows of, which is no error.
bool Owns(const PlayerWorldData& world, int businessId) {
  return std::ranges::any_of(world.businessDatas, [&](const std::shared_ptr<BusinessData>& business) {
    return business->id == businessId && business->HasBought();
  });
}

// Looks only at the present situation of the world. Whether the point was shown before is up to
// CheckTutorial.
bool IsDue(CommandController& cc, TutorialPoint point) {
  using enum TutorialPoint;
  const PlayerWorldData& world = cc.World();
  switch (point) {
    case Tutorial1_MissionGuide: return world.allBusinessTotalCount >= MissionData::minimumBusinessOwned;
    case Tutorial2_BuyCaretaker: return world.CanBuyVip();
    // Exactly one, so the condition holds after the first hire and stops holding with a second
    // caretaker.
    case Tutorial3_CaretakerBuff: return world.vipList.numberOfVip() == 1;
    case Tutorial4_UseTimeWrap: return Owns(world, 6);
    case Tutorial5_PrestigeGuide: return CommandFameItemPoint::CanPrestige(cc);
    case Tutorial6_CraftResearchItem: return world.fameItemList.OwnedCount() == 0;
    case Tutorial7_RenovateAgain:
      // All three must hold: after one rebirth, 150 businesses and 250 claimable points are
      // enough, but 149 businesses are not.
      return world.totalWorldRebirth > 0 && world.allBusinessTotalCount >= 150 &&
             CommandFameItemPoint::GetNextClaimFamePoint(cc) >= 250;
    case Tutorial8_BonusFirstRenovate: return world.totalWorldRebirth == 1;
    case Tutorial9_PermaProfitMultiplier: return Owns(world, 8);
    case Tutorial10_PermaSpeedMultiplier: return Owns(world, 10);
    case Tutorials_Max: return false;
  }
  // Every case above returns, so only a value without a case gets here.
  throw std::out_of_range("point");
}

// Null for a position outside the list: with 10 entries, 0 to 9 are accepted. The pointer leads
// into the player's own list, so FlagTutorial can write through it.
int* StateOf(PlayerData& player, int pos) {
  return pos >= 0 && pos < std::ssize(player.tutorialState) ? &player.tutorialState[static_cast<std::size_t>(pos)]
                                                            : nullptr;
}

}  // namespace

void CheckTutorial(CommandController& cc, TutorialPoint point) {
  if (!cc.hasInitialized || cc.World().worldId != kTutorialWorld) return;
  const int* state = StateOf(cc.player, static_cast<int>(point));
  // A point without a stored state goes on to IsDue, which is how a value that is no point comes
  // to throw.
  if ((state && *state > kNotShown) || !IsDue(cc, point)) return;

  // The state is not raised here. Until FlagTutorial raises it, another check of a point that is
  // still due would show it again.
  cc.spawnManager->ShowTutorialPopUp(point);
  cc.Tracking().TrackAppsflyerTriggerTutorial(cc.World().wc->boosterConfig.world, point);
}

void FlagTutorial(CommandController& cc, int pos, int state) {
  if (int* entry = StateOf(cc.player, pos)) *entry = state;
}

// Index 0 is the bottom pop-up and the last line is the top one.
std::string CheatPopupState(CommandController&) {
  std::string text;
  int index = 0;
  for (const PopUpInstance::Entry& entry : PopUpInstance::Stack()) {
    text += Format("{0}. {1}: {2}\n", index++, entry.title, entry.go->ActiveSelf());
  }
  return text;
}

}  // namespace fm::CommandTutorial
