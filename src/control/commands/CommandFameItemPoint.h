// Fame points: the mementos that they buy, and the renovations that earn them.
#pragma once

#include <memory>

#include "engine/core/Base.h"

namespace fm {

class CommandController;
class FameItemData;

namespace CommandFameItemPoint {

// A craft that takes a large share of the fame points asks first and answers none; the redraw offer then follows the
// player's yes. Otherwise showing that offer is up to the caller.
std::shared_ptr<FameItemData> ClickCraftFameItem(CommandController& cc, int slotNumber, Action callbackOnSuccess);
void ShowWarningCraftFameItemPopUp(CommandController& cc, double cost, double costRatio, Action callbackOnSuccess);
// Free when `cheat`. An occupied slot keeps its memento until ReplaceFameItem.
std::shared_ptr<FameItemData> CraftFameItem(CommandController& cc, int slotNumber, const Action& callbackOnSuccess,
                                            bool cheat);
void ReplaceFameItem(CommandController& cc, bool replace);
void BuyFameItemSlot(CommandController& cc);

// What a plain renovation would give now.
double GetNextClaimFamePoint(CommandController& cc);
// Percent of extra profit.
double GetFinalFamePointEffectiveness(CommandController& cc);
// The profit factor.
double GetProfitSpeedBeforePrestige(CommandController& cc);
double GetProfitSpeedAfterPrestige(CommandController& cc);
bool CanPrestige(CommandController& cc);
bool CanPrestigeWithCrystal(CommandController& cc);

void ShowPrestigeConfirmationPopUp(CommandController& cc);
void ShowPrestigeAdConfirmationPopUp(CommandController& cc, bool isCrystal);
void ClickTakePointCrystalButton(CommandController& cc);
void ClickRenovateButton(CommandController& cc);
void ShowCannotPrestigePopup(CommandController& cc);

// The caller asks CanPrestige first. An advert that fails gives the same renovation without the bonus.
void ClickPrestige(CommandController& cc);
void ClickPrestigeWithAd(CommandController& cc);
void ClickPrestigeWithCrystal(CommandController& cc);
void ClickPrestigeWithCrystalAd(CommandController& cc);

std::string PrintFamePointStatus(CommandController& cc);

}  // namespace CommandFameItemPoint

}  // namespace fm
