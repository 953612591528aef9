// Getting around: the bottom bar's pages, the top bar's shortcuts and the back button.
#pragma once

#include "model/Enums.h"

namespace fm {

class BusinessData;
class CommandController;

namespace CommandPage {

// Shows the page, or hides it when it is the one shown.
void BottomHudToggle(CommandController& cc, BottomPanelButtonOrder order);
void ClickSpinWheelPage(CommandController& cc);
void ClickStatisticsPage(CommandController& cc);
void ClickFamePrestigePage(CommandController& cc);
void ClickPowerUpShopPage(CommandController& cc);
void ClickVideoJukeboxPage(CommandController& cc);
// Also closes the pop-ups that belong to a page.
void CloseAllPages(CommandController& cc);

// 0 and none show the milestones of all businesses.
void ClickBusinessMilestone(CommandController& cc, int businessId, const BusinessData* businessData);
void ClickMailButton(CommandController& cc);
void ClickSettingsButton(CommandController& cc);
void ClickFrenzyModeButton(CommandController& cc);
void ClickCrystalButton(CommandController& cc);
void ClickBackButton(CommandController& cc);
void OnInternetAvailabilityChanged(CommandController& cc, bool available);

}  // namespace CommandPage

}  // namespace fm
