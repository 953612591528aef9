/*
 * Maps a tracking type to its event name and a payload that lives as long as the table. The
 * constructor copies the constant list into an array indexed by the enum value, and Find then
 * reaches an item without a search. A type without a row keeps an empty slot, which Find reports
 * as null.
 */
#include "services/analytics/TrackingTable.h"

namespace fm {

namespace {

using enum TrackingType;

// The order of the rows is free, since a row is stored under its own enum value. If a type were
// listed twice, the later name would win. A placeholder such as the one in "player.tutorial.{0}"
// is stored as it stands, so the name has to be formatted before it is sent.
constexpr std::pair<TrackingType, const char*> kEventNames[] = {
    // For the engagement service.
    {GameplayReady, "ui.gameplayReady"},
    {FirstSession, "player.firstSession"},
    {FirstBuyIAP, "player.firstBuyIAP"},
    {BuyIAP, "player.buyIAP"},
    {SwrveSpendCrystal, "player.spendCrystal"},
    {SwrveGainCrystal, "player.getCrystal"},
    {SwrveBuyBusiness, "player.buyBusiness"},
    {SwrvePlayerChangeZone, "player.getZone"},
    {SwrvePlayerTriggerTutorial, "player.tutorial.{0}"},
    {SwrvePlayerRenewVosk, "player.renewVosk"},
    {SwrvePlayerCraftMemento, "player.craftMemento"},
    {SwrvePlayerRerollMemento, "player.rerollMemento"},
    {SwrvePlayerHireCaretaker, "player.hireCaretaker"},
    {SwrvePlayerAssignCaretaker, "player.assignCaretaker"},
    {SwrvePlayerDismissCaretaker, "player.dismissCaretaker"},
    {SwrvePlayerPlayCraneToy, "player.playCraneToy"},
    {SwrvePlayerStoreEnter, "player.store.enter"},
    {SwrvePlayerStoreExitNoPurchase, "player.store.noPurchase"},
    {SwrvePlayerStoreExitPurchase, "player.store.purchase"},
    {SwrvePlayerWatchVideo, "player.watchVideo"},

    // For the attribution service.
    {SpendCrystal, "spendCrystal"},
    {RewardedVideoRequest, "rewardedVideo.request"},
    {RewardedVideoSuccess, "rewardedVideo.success"},
    {RewardedVideoFailed, "rewardedVideo.failed"},
    {RewardedVideoFailedToPlay, "rewardedVideo.failedToPlay"},
    {RewardedVideoShown, "rewardedVideo.shown"},
    {RewardedVideoClicked, "rewardedVideo.clicked"},
    {Retained, "retained"},
    {AppsflyerRichEvent, "appsflyerRichEvent"},
    {RenewVosk, "renewVosk"},
    {Tutorial, "tutorial"},
    {WatchVideo, "watchVideo"},
    {TrackAppsflyerYesNo, "AppsflyerFeedbackButton"},
    {Tutorial1, "Tutorial_1"},
    {Tutorial2, "Tutorial_2"},
    {Tutorial3, "Tutorial_3"},
    {Tutorial4, "Tutorial_4"},

    // What crystals buy.
    {TimeWarp1, "Time Warp 1"},
    {TimeWarp2, "Time Warp 2"},
    {TimeWarp3, "Time Warp 3"},
    {TimeWarp4, "Time Warp 4"},
    {Caretaker1, "Caretaker 1"},
    {Caretaker2, "Caretaker 2"},
    {Caretaker3, "Caretaker 3"},
    {Caretaker4, "Caretaker 4"},
    {Caretaker5, "Caretaker 5"},
    {AdWatchBoost, "Ad Watch Boost"},
    {PermanentEarningMultiplier1, "Permanent Earning Multiplier 1"},
    {PermanentEarningMultiplier2, "Permanent Earning Multiplier 2"},
    {PermanentEarningMultiplier3, "Permanent Earning Multiplier 3"},
    {PermanentSpeedMultiplier, "Permanent Speed Multiplier"},
    {FameItemSlot, "Fame Item Slot"},
    {PrestigeWithCrystal, "Prestige With Crystal"},
    {FlyingItemRewardMultiplier, "Flying Item Reward Multiplier"},
    {VipCooldown, "VIP Cooldown"},
    {VirtualCoin1, "virtualCoin1"},
    {VirtualCoin2, "virtualCoin2"},
};

}  // namespace

TrackingTable::TrackingTable() {
  for (const auto& [type, name] : kEventNames) InitTrackingItem(type, name);
}

// The pointer leads into the table itself, so what a caller writes to the payload is still there
// at the next call. It stays valid as long as the table, whose array never moves its items.
TrackingItem* TrackingTable::Find(TrackingType type) {
  const auto index = static_cast<std::size_t>(type);
  // The bound is tested before the slot is read. TrackingTypeCount itself equals the size and
  // gives null, and a negative value would turn into a huge index and fail as well.
  return index < items_.size() && items_[index] ? &*items_[index] : nullptr;
}

// There is no bound check here, so the type must lie below TrackingTypeCount. Assigning a new item
// also leaves the payload empty.
void TrackingTable::InitTrackingItem(TrackingType type, std::string eventName) {
  items_[static_cast<std::size_t>(type)] = TrackingItem{std::move(eventName)};
}

}  // namespace fm
