// The game's analytics: measures play time, reports events and user properties, and opens the support screens.
#pragma once

#include "model/Enums.h"
#include "model/user/TrackingData.h"
#include "services/analytics/TrackingTable.h"
#include "services/analytics/UserProperties.h"
#include "services/hub/TickTimer.h"

namespace fm {

class BusinessData;
class FameItemData;
class GameHost;
class VipData;
struct IAPDataItem;

NAMED_ENUM(WatchVideoState, Available, NotAvailable, Success, Exit);

class TrackingHandler {
 public:
  static constexpr const char* virtualItemCurrency = "Crystal";

  void Init(GameHost& inMain);
  void Update(float dtSec);

  void TrackGameplayReady();
  // Sends its event once an installation, and the user properties every time.
  void TrackFirstSession();
  void TrackIAP(const IAPDataItem& item);
  void UpdateUserProperties();

  // For the engagement service. An `order` counts how often the player has done that thing.
  void TrackSwrvePlayerSpendCrystal(const std::string& source, double amount, int order);
  void TrackSwrvePlayerGetCrystal(const std::string& source, double amount, int order);
  void TrackSwrvePlayerBuyBusiness(const BusinessData& business);
  void TrackSwrvePlayerChangeZone(int zoneId, int zoneOrder);
  void TrackSwrvePlayerRenewVosk(double fameGained, bool withAds, int count, bool withCrystal);
  void TrackSwrveHireManager(const BusinessData& business, const VipData& vip, int hireOrder, int assignOrder);
  void TrackSwrvePlayerAssignCaretaker(const VipData& vip, int hireOrder, int assignOrder);
  void TrackSwrvePlayerDismissCaretaker(const VipData& vip, int hireOrder, int assignOrder);
  void TrackSwrvePlayerCraftMemento(const FameItemData& memento, int order, double cost);
  void TrackSwrvePlayerRerollMemento(const FameItemData& memento, int order, double cost);
  void TrackSwrvePlayerPlayCraneToy(ClawMachineRewardType rewardType, int order);
  void TrackSwrvePlayerWatchVideo(VideoAdsSource source, int order);
  void TrackSwrvePlayerStoreEnter(const std::string& source);
  void TrackSwrvePlayerStoreExitNoPurchase(const std::string& source);
  void TrackSwrvePlayerStoreExitPurchase(const std::string& source);
  void TrackSwrvePlayerTriggerTutorial(TutorialPoint point);
  // Something bought with crystals.
  void TrackVirtualItem(TrackingType type, int cost, int quantity);

  // For the attribution service.
  void TrackAppsflyer(TrackingType type, const std::string& value);
  void TrackAppsflyerWatchVideoState(VideoAdsSource source, WatchVideoState state);
  void TrackAppsflyerTotalWatchVideo(int total);
  void TrackAppsflyerTotalRenewVosk(const std::string& worldName, int total);
  void TrackAppsflyerTriggerTutorial(const std::string& worldName, TutorialPoint point);
  void TrackAppsflyerYesNo(bool yes);
  void TrackAppsflyerTutorial(TrackingType tutorialType);
  // "null" while the service has none.
  std::string GetAppsflyerID() const;

  TrackingItem* GetTrackingItem(TrackingType type) { return trackingItems.Find(type); }
  // The state of the game, which goes with nearly every engagement event. Each call counts as one event sent.
  void FillPayloadBasic(TextMap& payload);
  void FillPayloadIAP(TextMap& payload, const IAPDataItem& item) const;

  void ShowFAQs();
  void ShowConversations();
  void UpdateHelpshiftMetaData(const TextMap& metadata);
  void TestCrash();
  void TestException();

  // Changes only in memory; Main saves it.
  TrackingData trackingData;
  UserProperties userProperties;

 private:
  template <class Filler, class... Args>
  void SendEngagement(TrackingType type, Filler fill, const Args&... args);
  void SendEngagement(TrackingType type);
  void SendAttribution(const std::string& name, TrackingType payloadOf);
  const TextMap& FreshSupportMetadata();

  GameHost* main = nullptr;
  TrackingTable trackingItems;
  static constexpr float updateTick = 5;
  TickTimer tick_{updateTick};
  // The wall clock at the last tick; 0 before the first.
  std::int64_t lastRecordedTime = 0;
};

}  // namespace fm
