// What caretakers earn in the player's absence. The world keeps the money until it is collected.
#pragma once

#include <cstdint>

namespace fm {

class CommandController;

namespace CommandOfflineEarning {

// Books the absence from `epoch` to `now`, and answers its seconds. A clock that ran backwards gives 0.
std::int64_t CalculateOfflineTime(CommandController& cc, std::int64_t epoch, std::int64_t now);
// Leaves timed buffs out of the caches until the next RecalculateMilestoneAndVipBuffs.
void CalculateOfflineEarning(CommandController& cc, std::int64_t offlineTime);
bool IsOfflineEarningRequirementFulfilled(CommandController& cc);
// Only when there is something to collect.
void ShowOfflineEarningPopUp(CommandController& cc);

void ClickCollectOfflineEarning(CommandController& cc, int multiplier);
// An advert that fails still collects the plain amount.
void ClickCollectOfflineEarningVideoAds(CommandController& cc);
void GiveRewardVideoCollectOfflineEarning(CommandController& cc);
// False, and no change, when the crystals are short.
bool ClickCollectOfflineEarningWithCrystal(CommandController& cc);

}  // namespace CommandOfflineEarning

}  // namespace fm
