// Buying boosters with crystals, and using them.
#pragma once

#include <string>

namespace fm {

class CommandController;

namespace CommandBoosterItem {

// These two take a position in the world's shop.
bool CanBuyBoosterItem(CommandController& cc, int idx);
// False, and no change, when the crystals are short or the item is a special caretaker that the player has already.
bool BuyBoosterItem(CommandController& cc, int index, bool consume);

// These two take a position in the world's stock.
void ClickBoosterItemToConsume(CommandController& cc, int index);
bool InvalidBoosterItemIndex(CommandController& cc, int index);

// For the debug tools.
std::string GetBoosterItemShopStatus(CommandController& cc);
std::string GetBoosterItemInventoryStatus(CommandController& cc);

}  // namespace CommandBoosterItem

}  // namespace fm
