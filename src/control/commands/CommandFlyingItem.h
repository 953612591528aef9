// Catching the flying item, and the ways of taking its reward.
#pragma once

namespace fm {

class CommandController;

namespace CommandFlyingItem {

bool IsFlyingItemCanBeShown(CommandController& cc);
void ClickFlyingItem(CommandController& cc);
void ShowFlyingItemRewardPopUp(CommandController& cc);

// What the item caught last is worth without an advert or crystals.
double CalculateFlyingItemDefaultReward(CommandController& cc);
void ClickFlyingItemRewardAcceptCloseButton(CommandController& cc);

bool FlyingItemCanPayCrystal(CommandController& cc);
// The larger reward comes in place of the plain one.
void ClickFlyingItemRewardCrystalPay(CommandController& cc);
void ClickFlyingItemRewardWatchVideo(CommandController& cc);
void GiveFlyingItemRewardWatchVideo(CommandController& cc);
void ClickFlyingItemRewardShare(CommandController& cc);

}  // namespace CommandFlyingItem

}  // namespace fm
