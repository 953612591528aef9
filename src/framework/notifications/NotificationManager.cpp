/*
 * Gathers local notifications into one batch for the native side, and queues incoming pushes until
 * the game's handler takes them. A payload from the push source is flattened to text, turned into
 * a PushNotifData and queued under a hash; Update then offers the queue to the handler. The
 * scheduled ids and the claimed gift ids are kept in memory and written to the save store when
 * they change, so both outlast a restart. Initialize must run first, since it sets the native
 * wrapper and the handler and loads both records.
 */
#include "framework/notifications/NotificationManager.h"

#include <openssl/evp.h>

#include <algorithm>
#include <unordered_set>

#include "framework/BootHooks.h"
#include "framework/KEP.h"
#include "framework/native/NativeWrapper.h"
#include "framework/save/SaveDataManager.h"
#include "framework/util/ExtensionMethods.h"

namespace fm {

namespace {

constexpr const char* giftIDKey = "giftID";
constexpr const char* urlKey = "url";
constexpr const char* giftKey = "gift";
constexpr const char* titleKey = "title";
constexpr const char* subtitleKey = "subtitle";
constexpr const char* bodyKey = "text";
constexpr const char* kMediaKey = "_sw";

PushSource* FindPushSource() {
  const BootHooks& hooks = RunLocal<BootHooks>();
  return hooks.pushSource ? hooks.pushSource() : nullptr;
}

// The first four bytes of the MD5 digest, little-endian. It only tells repeats apart, and protects nothing.
int HashOf(const PushNotifData& push) {
  // The JSON takes in the type and all the texts, so pushes that differ only in their title hash
  // differently. Digest bytes 01 02 03 04 give 0x04030201.
  const std::string json = ToJson(push);
  unsigned char digest[EVP_MAX_MD_SIZE] = {};
  EVP_Digest(json.data(), json.size(), digest, nullptr, EVP_md5(), nullptr);
  return digest[0] | digest[1] << 8 | digest[2] << 16 | digest[3] << 24;
}

PushNotifType TypeOf(bool hasGift, bool hasUrl) {
  if (hasGift) return hasUrl ? PushNotifType::GiftURL : PushNotifType::Gift;
  return hasUrl ? PushNotifType::URL : PushNotifType::None;
}

}  // namespace

void NotificationManager::Initialize(NativeWrapper& inNativeWrapper, OnReceiveData inOnReceiveData,
                                     int inNotifIconColor) {
  nativeWrapper = &inNativeWrapper;
  onReceiveData = std::move(inOnReceiveData);
  notifIconColor = inNotifIconColor;
  cacheData.clear();
  initialized = true;
  notificationGift = KEP::Save()->GetData<NotificationGift>(pushNotifKey).value_or(NotificationGift());
  notificationSchedule = KEP::Save()->GetData<NotificationSchedule>(localNotifIdKey).value_or(NotificationSchedule());
  // A stored record that holds an id more than once is cut to one of each, and stored so, as every id in it is
  // cancelled at each pause.
  std::vector<int>& ids = notificationSchedule.scheduledID;
  std::unordered_set<int> seen;
  // The first of each id keeps its place, as insert reports false for a repeat: 3, 5, 3 becomes 3,
  // 5, and the one erased entry triggers the save.
  if (std::erase_if(ids, [&](int id) { return !seen.insert(id).second; }) > 0) {
    KEP::Save()->SetData(localNotifIdKey, notificationSchedule);
  }
  localNotificationWrapper = {};

  if (PushSource* source = FindPushSource()) {
    source->SetNotificationCallback([this](const Json& payload) { ProcessPushNotif(payload); });
  }
}

void NotificationManager::AddLocalNotification(int id, std::string title, std::string message, double delay) {
  // One index across the four lists describes one notification, so they must grow together. An id
  // already on record still joins the batch.
  localNotificationWrapper.ids.push_back(id);
  localNotificationWrapper.titles.push_back(std::move(title));
  localNotificationWrapper.messages.push_back(std::move(message));
  localNotificationWrapper.delays.push_back(delay);
  std::vector<int>& ids = notificationSchedule.scheduledID;
  if (std::ranges::find(ids, id) != ids.end()) return;
  ids.push_back(id);
  KEP::Save()->SetData(localNotifIdKey, notificationSchedule);
}

void NotificationManager::ScheduleLocalNotifications() {
  if (localNotificationWrapper.titles.empty()) return;
  nativeWrapper->ScheduleLocalNotifications(localNotificationWrapper, notifIconColor);
  localNotificationWrapper = {};
}

void NotificationManager::CancelAllLocalNotifications() {
  for (const int id : notificationSchedule.scheduledID) nativeWrapper->CancelLocalNotificationWithId(id);
}

void NotificationManager::Update() {
  if (cacheData.empty()) return;

  // A copy, since a push may arrive while the game handles another.
  const std::vector<PushCacheData> offered = cacheData;
  for (const PushCacheData& push : offered) {
    // An earlier push in the queue may just have brought the same gift.
    if (IsClaimed(push.data.giftID) || onReceiveData(push.data)) {
      // Erasing by hash rather than by position stays right when the handler has queued another
      // push meanwhile, and ParsePushData keeps the hashes in the queue unique. A push that the
      // handler refuses stays for the next call.
      std::erase_if(cacheData, [&](const PushCacheData& queued) { return queued.hashVal == push.hashVal; });
    }
  }
  if (PushSource* source = FindPushSource()) source->ProcessPushNotif();
}

void NotificationManager::ProcessPushNotif(const Json& notificationJson) {
  TextMap data;
  for (const std::string& key : notificationJson.Keys()) {
    const Json& value = notificationJson[key];
    // A null counts as a missing key. That lets the media title below stand in for a null title,
    // since TryAdd leaves a key that is present alone.
    if (!value.IsNull()) data[key] = ExtensionMethods::TextForm(value);
  }
  if (const auto media = ExtensionMethods::ParseJSON<PushMediaData>(GetDataFromDictionary(data, kMediaKey))) {
    data.TryAdd(titleKey, media->title);
    data.TryAdd(subtitleKey, media->subtitle);
  }
  ParsePushData(data);
}

void NotificationManager::ParsePushData(const TextMap& data) {
  const auto text = [&data](std::string_view key) { return GetDataFromDictionary(data, key); };
  // The type follows from the gift ID and the URL, not from the gift text: a payload with only a
  // gift text is None.
  PushNotifData push(text(giftIDKey), text(urlKey), text(giftKey), text(titleKey), text(subtitleKey), text(bodyKey),
                     TypeOf(!text(giftIDKey).empty(), !text(urlKey).empty()));
  if (IsClaimed(push.giftID)) return;

  const int hashVal = HashOf(push);
  if (std::ranges::find(cacheData, hashVal, &PushCacheData::hashVal) != cacheData.end()) return;
  cacheData.push_back({std::move(push), hashVal});
}

std::string NotificationManager::GetDataFromDictionary(const TextMap& data, std::string_view key) {
  const std::string* value = data.Find(key);
  return value ? *value : "";
}

void NotificationManager::ClaimGiftID(const std::string& giftID) {
  std::vector<std::string>& processed = notificationGift.processedID;
  if (std::ranges::find(processed, giftID) != processed.end()) return;
  processed.push_back(giftID);
  KEP::Save()->SetData(pushNotifKey, notificationGift);
}

void NotificationManager::ClearProcessedPushData() {
  // Both copies must go. If the list stayed in memory, the next ClaimGiftID would write the old
  // ids back.
  notificationGift.processedID.clear();
  KEP::Save()->Remove(pushNotifKey);
}

bool NotificationManager::IsClaimed(const std::string& giftID) const {
  // An empty ID stands for no gift. Without this test, one empty entry in the record would block
  // the pushes that bring none.
  return !giftID.empty() && std::ranges::count(notificationGift.processedID, giftID) > 0;
}

}  // namespace fm
