// The two ways in which an era ends: the renovation and the hard reset.
#include <cmath>

#include "control/CommandController.h"
#include "control/Screen.h"
#include "control/commands/CommandPage.h"
#include "control/commands/CommandTutorial.h"
#include "engine/core/Numeric.h"
#include "engine/text/Format.h"
#include "services/analytics/TrackingHandler.h"

namespace fm {

// The world is reset first and returns the fame earned. That gain is multiplied for an advert,
// compared with the best so far, and only then credited.
void CommandController::ResetPrestigeCurrentWorld(bool withCrystal, bool withAds) {
  PlayerWorldData& world = World();
  double gain = withCrystal ? world.ResetPrestigeWithCrystal(withAds) : world.ResetPrestige(withAds);
  if (withAds) gain *= player.adsMultiplierBooster;
  if (gain > world.maxClaimedFamePoint) {
    // Must be set before UnlockSkins, which measures the skins against this field and not against
    // the gain.
    world.maxClaimedFamePoint = gain;
    UnlockSkins();
  }
  // Added last: the first renovation's bonus is not multiplied, and unlocks no skin.
  if (world.totalWorldRebirth == 1) gain += world.wc->gameplayMatrix.prestigeTutorialFame;

  // Queued rewards and the mission belong to the park that has just ended. A renovation paid with
  // crystals keeps the park, and so keeps them too.
  if (!withCrystal) {
    CommandPage::BottomHudToggle(*this, BottomPanelButtonOrder::BPBFamePrestigeMemento);
    spawnManager->ClearRewardAnimation();
    world.mission.ClearMission();
  }
  // Credited before the clean-up, so that the recalculation and the presenters there find the new
  // fame.
  TriggerFamePointChanged(gain);
  DoCleanState();

  Tracking().TrackAppsflyerTotalRenewVosk(world.wc->boosterConfig.world, world.totalWorldRebirth);
  Tracking().TrackSwrvePlayerRenewVosk(gain, withAds, world.totalWorldRebirth, withCrystal);
  CommandTutorial::CheckTutorial(*this, TutorialPoint::Tutorial8_BonusFirstRenovate);
  CommandTutorial::CheckTutorial(*this, TutorialPoint::Tutorial6_CraftResearchItem);
}

// Uses the highest unlocked id as a position in the list, so ids must match positions. The walk
// ends at the first skin out of reach, so the needs must not fall along the list.
void CommandController::UnlockSkins() {
  PlayerWorldData& world = World();
  const std::vector<BusinessSkinConfig>& skins = world.businessSkinConfigs;
  bool unlocked = false;
  for (auto i = static_cast<std::size_t>(world.maxUnlockedSkinId) + 1; i < skins.size(); ++i) {
    // The need is a power of ten: a notation of 6 asks for 1,000,000. A best gain of 2,500,000
    // unlocks that skin and stops at a notation of 7.
    const double needed = std::pow(10.0, skins[i].notation);
    LogRefStacktrace("ResetPrestigeCurrentWorld",
                     Format("Best gain: {0}, skin {1} needs {2}", CurrencyText(world.maxClaimedFamePoint), skins[i].id,
                            CurrencyText(needed)));
    if (world.maxClaimedFamePoint < needed) {
      LogRefStacktrace("ResetPrestigeCurrentWorld",
                       Format("Unlocked up to skin {0}, next is {1}", world.maxUnlockedSkinId, skins[i].id));
      break;
    }
    world.maxUnlockedSkinId = skins[i].id;
    unlocked = true;
  }
  // Several skins may be unlocked in one go, but only the highest is put on, with a single change
  // reported.
  if (unlocked) TriggerBusinessSkinChanged(world.maxUnlockedSkinId);
}

void CommandController::ClickHardReset() {
  PlayerWorldData& world = World();
  CountUp(world.milestoneCompleteHardResetTap);
  CountUp(player.hardResetCount);

  // Cleared before the reset, so that a reward of the old era is not paid into the new one.
  spawnManager->ClearRewardAnimation();
  world.mission.ClearMission();
  world.DoHardReset();
  spawnManager->HardResetFameItemPanel();
  DoCleanState();
  spawnManager->HideHardResetPopUp();
  TriggerCrystalChanged(CrystalSource::HardReset, player.firstWorldConfig->extraConfig.hardResetCost);
}

// Needs the screen. Money and buffs are brought up to date before the rows and pages are reset,
// and the closing event comes last, when listeners can rely on all of it.
void CommandController::DoCleanState() {
  RefreshMoneyText();
  OnMoneyChanged.Invoke();
  RecalculateMilestoneAndVipBuffs();

  Screen& screen = *spawnManager;
  screen.ResetBusinessRows();
  screen.ResetFlyingItem();
  screen.ResetSpinWheelPage();
  screen.ResetVideoJukeboxPage();
  screen.ResetPrestigePanel();
  screen.ResetPrestigeConfirmationPopUp();
  screen.ScrollBusinessViewToBottom();
  OnAfterCleanState.Invoke();
}

}  // namespace fm
