/*
 * Turns game happenings into analytics reports and keeps the play time and first-time flags they
 * depend on. Engagement events go through SendEngagement, which fills a tracking item's payload
 * and hands it to SwrveManager. Attribution events go through SendAttribution, which sends an
 * item's payload as it stands. Payloads live in the items and are reused, so values remain until
 * overwritten, and some methods rely on this to send the same payload under a second name. Init
 * must run first, because it sets the host and loads the tracking data.
 */
#include "services/analytics/TrackingHandler.h"

#include <algorithm>
#include <span>

#include "engine/core/Numeric.h"
#include "framework/KEP.h"
#include "framework/native/NativeWrapper.h"
#include "framework/save/SaveDataManager.h"
#include "model/Parameter.h"
#include "model/player/PlayerData.h"
#include "model/util/TimeUtility.h"
#include "services/GameHost.h"
#include "services/analytics/AttributionService.h"
#include "services/analytics/Payloads.h"
#include "services/analytics/SwrveManager.h"
#include "services/analytics/TrackingManager.h"
#include "services/hub/GameSupport.h"
#include "services/social/ShareHandler.h"
#include "services/store/IAPHandler.h"

namespace fm {

using namespace Payloads;

namespace {

// The counts that have an attribution event of their own.
constexpr int kRetentionDays[] = {1, 3, 7, 14, 30, 60, 90};
constexpr int kVideoMilestones[] = {1, 5, 10, 15, 20};
constexpr int kRenovationMilestones[] = {5, 10, 20, 40, 80};

// Matches exactly, not "at least": 7 is among the retention days but 8 is not, so a milestone that
// was passed over is not made up later.
bool IsOneOf(std::int64_t count, std::span<const int> milestones) {
  return std::ranges::count(milestones, count) > 0;
}

}  // namespace

// Writes the game state and then the event's own keys into the item's payload, and sends it under
// the item's name. TrackSwrvePlayerChangeZone(2, 5), for instance, adds zoneID 2 and zoneOrder 5
// to the state. The type must have a tracking item, since the pointer is dereferenced at once.
template <class Filler, class... Args>
void TrackingHandler::SendEngagement(TrackingType type, Filler fill, const Args&... args) {
  TrackingItem& item = *GetTrackingItem(type);
  FillPayloadBasic(item.payload);
  fill(item.payload, args...);
  KEP::Swrve()->TrackEvent(item.eventName, item.payload);
}

void TrackingHandler::SendEngagement(TrackingType type) {
  // The empty filler adds nothing, so the event carries the game state alone.
  SendEngagement(type, [](TextMap&) {});
}

// The name and the payload are given separately, so one item's payload can go out under several
// names. Nothing is filled here; the caller must have written what it needs.
void TrackingHandler::SendAttribution(const std::string& name, TrackingType payloadOf) {
  KEP::Tracking()->TrackAppsflyerRichEvent(name, GetTrackingItem(payloadOf)->payload);
}

void TrackingHandler::Init(GameHost& inMain) {
  KEP::Log(KEPLogType::GameDebug, "Initializing trackinghandler");
  main = &inMain;

  // Saved data keeps its flags and totals and only gets a new start time. Without it, a fresh
  // record is set up with the app's version.
  if (std::optional<TrackingData> stored = KEP::Save()->GetData<TrackingData>(Parameter::TRACKINGDATA_KEY)) {
    trackingData = std::move(*stored);
    trackingData.SetStartTime();
  } else {
    trackingData.Init(main->gameSupport->nativeWrapper->GetBundleAppVersion());
  }
  // Comes after the data is loaded or created, because the user properties are set up from it.
  userProperties.Init(inMain, trackingData);
  KEP::Tracking()->Init();
}

void TrackingHandler::Update(float dtSec) {
  // Play time is added up only when the tick is due, not on every frame.
  if (!tick_.Advance(dtSec)) return;

  const std::int64_t now = TrackingData::GetCurrentTime();
  // The first tick has no earlier time to compare with and counts as one full interval. Later
  // ticks use the clock, so a late tick counts the whole gap: from 1000 to 1010 adds 10 seconds.
  const double sinceLastTick = lastRecordedTime == 0 ? updateTick : static_cast<double>(now - lastRecordedTime);
  // A clock that was set back adds nothing.
  const int elapsed = std::max(0, SaturatingCast<int>(sinceLastTick));
  // Saturating addition holds the total at its limit; an overflow would turn it negative.
  trackingData.playTimeActiveInSeconds = SaturatingAdd(trackingData.playTimeActiveInSeconds, elapsed);
  trackingData.playTimeTotalInSeconds = SaturatingAdd(trackingData.playTimeTotalInSeconds, elapsed);
  // Updated even when the clock went back. After 1000 and then 990 nothing is added, and counting
  // goes on from 990 without waiting for 1000 to come round again.
  lastRecordedTime = now;
}

void TrackingHandler::TrackGameplayReady() {
  SendEngagement(TrackingType::GameplayReady);
  // Whole days since installation, with the remainder dropped: 3 days and 5 hours gives 3, which
  // sends "retained.3day".
  const std::int64_t days =
      SaturatingSubtract(TrackingData::GetCurrentTime(), trackingData.installTime) / TimeUtility::kSecondsPerDay;
  // Depends on the day alone and nothing records the send, so another call on the same day sends
  // the event again.
  if (IsOneOf(days, kRetentionDays)) SendAttribution(Format("retained.{0}day", days), TrackingType::Retained);
}

void TrackingHandler::TrackFirstSession() {
  if (!trackingData.sentFirstSession) {
    // Must be set before the event and the property update below. 90 seconds of active play gives
    // 1.5 minutes, as the division is not an integer one.
    trackingData.playTimeFirstSessionInMinutes = trackingData.playTimeActiveInSeconds / 60.0;
    SendEngagement(TrackingType::FirstSession);
    trackingData.sentFirstSession = true;
  }
  // Outside the condition, so user properties are refreshed on later calls too.
  UpdateUserProperties();
}

// A first purchase sends three events: the first-buy event, the general one and one named after
// the product. Later purchases send the last two.
void TrackingHandler::TrackIAP(const IAPDataItem& item) {
  const auto fill = [&](TextMap& payload) { FillPayloadIAP(payload, item); };
  if (!trackingData.boughtFirstIAP) {
    SendEngagement(TrackingType::FirstBuyIAP, fill);
    trackingData.boughtFirstIAP = true;
  }
  SendEngagement(TrackingType::BuyIAP, fill);
  // Reuses the payload just filled for BuyIAP, so it must follow that send. It therefore has the
  // same event order number and does not count up again.
  KEP::Swrve()->TrackEvent("IAP." + item.GetCurrentName(), GetTrackingItem(TrackingType::BuyIAP)->payload);
}

void TrackingHandler::UpdateUserProperties() {
  // Refreshes the property map first, since the next line sends whatever the map holds.
  userProperties.UpdateProperties(*main->gameSupport->fbHandler);
  KEP::Swrve()->UserUpdate(userProperties.data);
}

void TrackingHandler::TrackSwrvePlayerSpendCrystal(const std::string& source, double amount, int order) {
  SendEngagement(TrackingType::SwrveSpendCrystal, FillPayloadSpendCrystal, source, amount, order);
}

void TrackingHandler::TrackSwrvePlayerGetCrystal(const std::string& source, double amount, int order) {
  SendEngagement(TrackingType::SwrveGainCrystal, FillPayloadGainCrystal, source, amount, order);
}

void TrackingHandler::TrackSwrvePlayerBuyBusiness(const BusinessData& business) {
  SendEngagement(TrackingType::SwrveBuyBusiness, FillPayloadBusiness, business);
}

void TrackingHandler::TrackSwrvePlayerChangeZone(int zoneId, int zoneOrder) {
  SendEngagement(TrackingType::SwrvePlayerChangeZone, FillPayloadGetZone, zoneId, zoneOrder);
}

void TrackingHandler::TrackSwrvePlayerRenewVosk(double fameGained, bool withAds, int count, bool withCrystal) {
  SendEngagement(TrackingType::SwrvePlayerRenewVosk, FillPayloadRenewVosk, fameGained, withAds, count, withCrystal);
}

void TrackingHandler::TrackSwrveHireManager(const BusinessData& business, const VipData& vip, int hireOrder,
                                            int assignOrder) {
  // Needs two groups of keys, so a lambda takes the place of a single filler.
  SendEngagement(TrackingType::SwrvePlayerHireCaretaker, [&](TextMap& payload) {
    FillPayloadBusiness(payload, business);
    FillPayloadCaretaker(payload, vip, hireOrder, assignOrder);
  });
}

void TrackingHandler::TrackSwrvePlayerAssignCaretaker(const VipData& vip, int hireOrder, int assignOrder) {
  SendEngagement(TrackingType::SwrvePlayerAssignCaretaker, FillPayloadCaretaker, vip, hireOrder, assignOrder);
}

void TrackingHandler::TrackSwrvePlayerDismissCaretaker(const VipData& vip, int hireOrder, int assignOrder) {
  SendEngagement(TrackingType::SwrvePlayerDismissCaretaker, FillPayloadCaretaker, vip, hireOrder, assignOrder);
}

void TrackingHandler::TrackSwrvePlayerCraftMemento(const FameItemData& memento, int order, double cost) {
  SendEngagement(TrackingType::SwrvePlayerCraftMemento, FillPayloadCraftMemento, memento, order, cost);
}

void TrackingHandler::TrackSwrvePlayerRerollMemento(const FameItemData& memento, int order, double cost) {
  SendEngagement(TrackingType::SwrvePlayerRerollMemento, FillPayloadCraftMemento, memento, order, cost);
}

void TrackingHandler::TrackSwrvePlayerPlayCraneToy(ClawMachineRewardType rewardType, int order) {
  SendEngagement(TrackingType::SwrvePlayerPlayCraneToy, FillPayloadCraneToy, rewardType, order);
}

void TrackingHandler::TrackSwrvePlayerWatchVideo(VideoAdsSource source, int order) {
  SendEngagement(TrackingType::SwrvePlayerWatchVideo, FillPayloadWatchVideo, source, order);
}

void TrackingHandler::TrackSwrvePlayerStoreEnter(const std::string& source) {
  SendEngagement(TrackingType::SwrvePlayerStoreEnter, FillPayloadStore, source);
}

void TrackingHandler::TrackSwrvePlayerStoreExitNoPurchase(const std::string& source) {
  SendEngagement(TrackingType::SwrvePlayerStoreExitNoPurchase, FillPayloadStore, source);
}

void TrackingHandler::TrackSwrvePlayerStoreExitPurchase(const std::string& source) {
  SendEngagement(TrackingType::SwrvePlayerStoreExitPurchase, FillPayloadStore, source);
}

void TrackingHandler::TrackSwrvePlayerTriggerTutorial(TutorialPoint point) {
  // Doesn't use SendEngagement because the item's event name is a pattern that needs the tutorial
  // point put in before sending.
  TrackingItem& item = *GetTrackingItem(TrackingType::SwrvePlayerTriggerTutorial);
  FillPayloadBasic(item.payload);
  KEP::Swrve()->TrackEvent(Format(item.eventName, point), item.payload);
}

void TrackingHandler::TrackVirtualItem(TrackingType type, int cost, int quantity) {
  const TrackingItem* item = GetTrackingItem(type);
  // A type without a tracking item is ignored.
  if (!item) return;
  // The purchase and the event are separate reports. The item's name serves as the item ID in the
  // first and as the end of the event name in the second, whose payload is not refilled here.
  KEP::Swrve()->TrackVirtualItem(item->eventName, virtualItemCurrency, cost, quantity);
  KEP::Swrve()->TrackEvent("player.spendVCurrency." + item->eventName, item->payload);
}

void TrackingHandler::TrackAppsflyer(TrackingType type, const std::string& value) {
  TrackingItem* item = GetTrackingItem(type);
  if (!item) return;
  // Written into the item itself, so it is still there when a caller sends the same item again
  // under another name.
  item->payload[AttributionService::kFirstParameterKey] = value;
  SendAttribution(item->eventName, type);
}

void TrackingHandler::TrackAppsflyerWatchVideoState(VideoAdsSource source, WatchVideoState state) {
  // Sends the general event and sets the payload's first parameter, which the more detailed event
  // below then carries too.
  TrackAppsflyer(TrackingType::WatchVideo, "");
  SendAttribution(Format("watchVideo.{0}.{1}", source, state), TrackingType::WatchVideo);
}

void TrackingHandler::TrackAppsflyerTotalWatchVideo(int total) {
  TrackAppsflyer(TrackingType::WatchVideo, "");
  // The general event goes out for every total, the extra one only at a milestone: 10 also sends
  // "watchVideo.10times", while 11 sends nothing more.
  if (!IsOneOf(total, kVideoMilestones)) return;
  SendAttribution(Format("watchVideo.{0}times", total), TrackingType::WatchVideo);
}

void TrackingHandler::TrackAppsflyerTotalRenewVosk(const std::string& worldName, int total) {
  TrackAppsflyer(TrackingType::RenewVosk, "");
  if (!IsOneOf(total, kRenovationMilestones)) return;
  // The world's name is part of the event name, so the same total in two worlds gives two
  // different events.
  SendAttribution(Format("{0}.renewVosk.{1}times", worldName, total), TrackingType::RenewVosk);
}

void TrackingHandler::TrackAppsflyerTriggerTutorial(const std::string& worldName, TutorialPoint point) {
  TrackAppsflyer(TrackingType::Tutorial, "");
  SendAttribution(Format("{0}.tutorial.{1}", worldName, point), TrackingType::Tutorial);
}

void TrackingHandler::TrackAppsflyerYesNo(bool yes) {
  TrackAppsflyer(TrackingType::TrackAppsflyerYesNo, yes ? "yes" : "no");
}

void TrackingHandler::TrackAppsflyerTutorial(TrackingType tutorialType) {
  TrackingItem* item = GetTrackingItem(tutorialType);
  if (!item) return;
  // Every tutorial is reported under the same completion event, so the item's own name goes in as
  // the parameter that tells them apart.
  item->payload[AttributionService::kFirstParameterKey] = item->eventName;
  item->payload[AttributionService::kSuccessKey] = "1";
  SendAttribution(AttributionService::kTutorialCompletionEvent, tutorialType);
}

std::string TrackingHandler::GetAppsflyerID() const {
  const std::string id = KEP::Tracking()->GetAppsflyerID();
  return id.empty() ? "null" : id;
}

void TrackingHandler::FillPayloadBasic(TextMap& payload) {
  PlayerData* player = main->Player();
  // Without a player the payload keeps what it held and no order number is used, but the caller
  // still sends the event.
  if (!player) return;
  // Counted before the state is written, so the payload's order number includes this event.
  CountUp(player->sendBasicPayloadTrackEventOrderCount);
  FillGameState(payload, *player, trackingData, main->CurrentWorldName(), main->GetCurrentMode());
}

void TrackingHandler::FillPayloadIAP(TextMap& payload, const IAPDataItem& item) const {
  payload["IAPID"] = item.GetCurrentName();
  payload["price"] = item.GetCurrentPrice();
  payload["currency"] = main->gameSupport->iapHandler->GetCurrencyCode(item.GetCurrentName());
  // Only read here, so the purchase must already be counted if the number is to include it.
  payload["IAPOrder"] = ToText(trackingData.iapOrder);
}

void TrackingHandler::ShowFAQs() {
  KEP::Tracking()->ShowFAQs(FreshSupportMetadata(), trackingData.boughtFirstIAP);
}

void TrackingHandler::ShowConversations() {
  KEP::Tracking()->ShowConversations(FreshSupportMetadata(), trackingData.boughtFirstIAP);
}

void TrackingHandler::UpdateHelpshiftMetaData(const TextMap& metadata) {
  KEP::Tracking()->UpdateHelpshiftMetaData(metadata, trackingData.boughtFirstIAP);
}

void TrackingHandler::TestCrash() {
  KEP::Tracking()->TestCrash();
}

void TrackingHandler::TestException() {
  KEP::Tracking()->TestException();
}

// Has the share handler rebuild its metadata before returning it, so support screens don't show
// old values. The result is a reference to the handler's own map and changes at the next rebuild.
const TextMap& TrackingHandler::FreshSupportMetadata() {
  ShareHandler& share = *main->gameSupport->shareHandler;
  share.UpdateHelpshiftMetaData();
  return share.customMetaDataMap;
}

}  // namespace fm
