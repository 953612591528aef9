/*
 * Turns clicks on the bars into calls on the screen, and counts many of them in the player's or
 * the current world's statistics. The bottom bar's pages go through BottomHudToggle, which lets
 * the screen decide between showing and hiding, and counts by its answer. The pop-ups are opened
 * directly.
 */
#include "control/commands/CommandPage.h"

#include "control/CommandController.h"
#include "control/ConnectionScreen.h"
#include "control/Main.h"
#include "control/Screen.h"
#include "engine/core/Numeric.h"
#include "framework/KEP.h"
#include "model/text/EnumTranslator.h"

namespace fm::CommandPage {

namespace {

using enum BottomPanelButtonOrder;

// Opening and then closing the shop leaves boosterIconTap 2 higher, but boosterPagePopUp and
// boosterExit only 1 each, because every toggle counts as a tap.
void AfterShopToggled(CommandController& cc, bool shown) {
  PlayerWorldData& world = cc.World();
  CountUp(world.boosterIconTap);
  if (shown) {
    cc.spawnManager->RaiseShopPageShown();
    CountUp(cc.player.userOpenBoosterShopPanel);
    CountUp(world.boosterPagePopUp);
  } else {
    cc.spawnManager->RaiseShopPageClosed();
    CountUp(world.boosterExit);
  }
}

}  // namespace

void BottomHudToggle(CommandController& cc, BottomPanelButtonOrder order) {
  // Stops the empty order, and any number outside the enum, before it reaches the screen or the
  // counters.
  if (order == BPBNothing || !IsEnumMember(order)) {
    return cc.LogRefCritical("BottomHudToggle", Format("Unrecognized BottomPanelButtonIndex: {0}", order));
  }
  // Answers whether the page is shown after the toggle, so the counters below must come after it.
  const bool shown = cc.spawnManager->TogglePage(order);
  KEP::Trace("Show/Hide Page {0}", EnumTranslator::X(order));

  PlayerWorldData& world = cc.World();
  if (order == BPBSpinwheelCrane) {
    CountUp(shown ? world.craneToyPopUp : world.craneToyExit);
  } else if (order == BPBPowerUpBoosterShop) {
    AfterShopToggled(cc, shown);
  } else if (order == BPBVideoJukebox && shown) {
    CountUp(world.jukeboxIconCount);
    CountUp(world.jukeboxPageCount);
  }
}

void ClickSpinWheelPage(CommandController& cc) {
  BottomHudToggle(cc, BPBSpinwheelCrane);
}

void ClickStatisticsPage(CommandController& cc) {
  BottomHudToggle(cc, BPBMileStatInfo);
}

void ClickFamePrestigePage(CommandController& cc) {
  BottomHudToggle(cc, BPBFamePrestigeMemento);
}

void ClickPowerUpShopPage(CommandController& cc) {
  BottomHudToggle(cc, BPBPowerUpBoosterShop);
}

void ClickVideoJukeboxPage(CommandController& cc) {
  BottomHudToggle(cc, BPBVideoJukebox);
}

// Closes without toggling, so it is not counted as a tap or an exit. The shop's closed event is
// raised whether or not the shop was the page shown.
void CloseAllPages(CommandController& cc) {
  Screen& screen = *cc.spawnManager;
  screen.CloseBusinessMilestonesPopUp();
  screen.ClosePrestigeConfirmationPopUp();
  screen.ClosePrestigeAdConfirmationPopUp();
  screen.RaiseShopPageClosed();
  screen.HideBottomPages();
  screen.ResetBottomButtons();
}

// The ID selects the milestones, while businessData is only handed on to the pop-up, so the two
// should name the same business.
void ClickBusinessMilestone(CommandController& cc, int businessId, const BusinessData* businessData) {
  KEP::Trace("Showing BusinessMilestonePopup");
  cc.spawnManager->ShowBusinessMilestonesPopUp(cc.World().MilestonesByBusinessId(businessId), businessData);
  CountUp(cc.player.userOpenMilestoneDetail);
}

void ClickMailButton(CommandController& cc) {
  KEP::Trace("Showing Mail");
  cc.spawnManager->ShowMailPopUp();
}

void ClickSettingsButton(CommandController& cc) {
  KEP::Trace("Showing Settings");
  cc.spawnManager->ShowSettingsPopUp();
  CountUp(cc.player.userOpenSettingPanel);
}

// Only opens the pop-up. The frenzy itself starts from CommandFrenzyMode, once its advert has been
// watched.
void ClickFrenzyModeButton(CommandController& cc) {
  KEP::Trace("Showing FrenzyMode Confirm");
  cc.spawnManager->ShowFrenzyModePopUp();
}

void ClickCrystalButton(CommandController& cc) {
  KEP::Trace("Showing Crystal");
  CountUp(cc.World().openStoreFromHudCrystal);
  cc.spawnManager->ShowBuyCrystalPanel();
}

void ClickBackButton(CommandController& cc) {
  cc.spawnManager->ShowOrHideExitGamePopUp();
}

void OnInternetAvailabilityChanged(CommandController& cc, bool available) {
  // There may be no connection screen, and then the change is dropped.
  if (ConnectionScreen* connection = cc.main.Connection()) connection->ToggleNoInternetPopUp(available);
}

}  // namespace fm::CommandPage
