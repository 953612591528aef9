// Batches local notifications for the native bridge, and queues pushes until the game is able to take them.
#pragma once

#include <functional>

#include "engine/core/OrderedMap.h"
#include "engine/core/RunLocal.h"
#include "framework/native/NativeTypes.h"
#include "framework/notifications/PushNotifData.h"

namespace fm {

class NativeWrapper;

// Every id that was ever scheduled, each once.
struct NotificationSchedule {
  std::vector<int> scheduledID;
  RECORD_FIELDS(scheduledID)
};

struct NotificationGift {
  std::vector<std::string> processedID;
  RECORD_FIELDS(processedID)
};

struct PushCacheData {
  PushNotifData data;
  int hashVal = 0;
};

class NotificationManager {
 public:
  // Answering false means "not now": the push is offered again at the next Update.
  using OnReceiveData = std::function<bool(const PushNotifData&)>;

  static constexpr const char* localNotifIdKey = "LocalNotifKey";
  static constexpr const char* pushNotifKey = "PushNotifKey";

  static NotificationManager& Instance() { return RunLocal<NotificationManager>(); }

  // The colour is 0xRRGGBB.
  void Initialize(NativeWrapper& inNativeWrapper, OnReceiveData inOnReceiveData, int inNotifIconColor);

  // `delay` is in seconds from the moment that the batch is scheduled.
  void AddLocalNotification(int id, std::string title, std::string message, double delay);
  void ScheduleLocalNotifications();
  void CancelAllLocalNotifications();

  // Offers the queued pushes to the game.
  void Update();
  // The payload is a JSON object.
  void ProcessPushNotif(const Json& notificationJson);
  // Queues the push, unless its gift has been claimed or the same push is waiting.
  void ParsePushData(const TextMap& data);
  static std::string GetDataFromDictionary(const TextMap& data, std::string_view key);
  void ClaimGiftID(const std::string& giftID);
  void ClearProcessedPushData();
  const std::string& GetPushDeviceToken() const { return pushToken; }

  bool initialized = false;
  bool waitingForToken = false;

 private:
  bool IsClaimed(const std::string& giftID) const;

  std::string pushToken;
  int notifIconColor = 0;
  NotificationSchedule notificationSchedule;
  NotificationGift notificationGift;
  LocalNotificationWrapper localNotificationWrapper;
  std::vector<PushCacheData> cacheData;
  OnReceiveData onReceiveData;
  NativeWrapper* nativeWrapper = nullptr;
};

}  // namespace fm
