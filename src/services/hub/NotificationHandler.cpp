/*
 * Connects the game to the notification manager. ScheduleLocalNotification clears the old
 * reminders and lays out new ones at fixed delays, followed by those of the frenzy mode. Pushes
 * come in through the callback bound in Init, which refuses them while the game is busy. Deep
 * links are sorted by prefix and go to the web view or to the engine, or are dropped.
 */
#include "services/hub/NotificationHandler.h"

#include "engine/Engine.h"
#include "engine/platform/Device.h"
#include "framework/KEP.h"
#include "framework/config/AppConfig.h"
#include "framework/notifications/NotificationManager.h"
#include "framework/save/SaveDataManager.h"
#include "model/player/PlayerData.h"
#include "model/text/TranslationData.h"
#include "model/util/TimeUtility.h"
#include "services/GameHost.h"
#include "services/hub/GameSupport.h"
#include "services/hub/OnlineHandler.h"

namespace fm {
namespace {

constexpr std::string_view openStoreLink = "vosk://openStore";
constexpr std::string_view purchaseIAPLink = "vosk://purchase:";
constexpr std::string_view openWebviewLink = "vosk://openWebView:";

// The text is a pointer to a member, so the wording is looked up when the reminder is scheduled
// and follows the language of that moment.
struct Reminder {
  std::string TranslationData::*text;
  int hours;
};

// Their ids count from 1, and the frenzy notice takes the next.
constexpr Reminder kReminders[] = {
    {&TranslationData::STR_PN_3H, 3},   {&TranslationData::STR_PN_12H, 12},   {&TranslationData::STR_PN_24H, 24},
    {&TranslationData::STR_PN_72H, 72}, {&TranslationData::STR_PN_168H, 168}, {&TranslationData::STR_PN_30DAYS, 720},
};

}  // namespace

void NotificationHandler::Init(GameHost& inMain) {
  KEP::Log(KEPLogType::GameDebug, "Initializing notificationhandler");
  main = &inMain;
  // The callback holds a bare pointer to this handler, which must therefore live as long as the
  // manager may call it.
  KEP::Notif()->Initialize(*main->gameSupport->nativeWrapper,
                           std::bind_front(&NotificationHandler::OnReceiveData, this),
                           AppConfig::Instance().GetNotificationBackgroundColor());
}

void NotificationHandler::Update(float dtSec) {
  if (tick_.Advance(dtSec)) KEP::Notif()->Update();
}

void NotificationHandler::ScheduleLocalNotification() {
  // Each notification stores its id, which would be a flush of its own.
  SaveBatch batch(*KEP::Save());
  // Comes before the check of the player's switch, so that switching notifications off also
  // removes reminders already scheduled.
  CancelAllLocalNotification();
  PlayerData* player = main->Player();
  // Without a player the general reminders are still scheduled, and just the frenzy part is left
  // out.
  if (player && !player->notification) {
    // Frenzy windows are drawn at this point, and must come whether or not they are announced.
    if (player->frenzyMode.ResetFrenzyState()) player->frenzyMode.RandomizeFrenzySchedule();
    return;
  }

  const std::string& title = Engine::Get().Info().productName;
  int id = 0;
  for (const Reminder& reminder : kReminders) {
    // The delay is in seconds: the first reminder gets id 1 and 3 * 3600 = 10800. The longest, 720
    // hours, makes 2592000, which still fits an int before the conversion.
    KEP::Notif()->AddLocalNotification(++id, title, TranslationData::X().*reminder.text,
                                       static_cast<double>(reminder.hours * TimeUtility::kSecondsPerHour));
  }
  // After the six reminders the id stands at 6, the last one used.
  if (player) player->frenzyMode.ScheduleNotifications(id, title);
  batch.End();
  KEP::Notif()->ScheduleLocalNotifications();
}

void NotificationHandler::CancelAllLocalNotification() {
  KEP::Notif()->CancelAllLocalNotifications();
}

void NotificationHandler::ParseDeepLinkData(const std::string& url, bool /*fromPushNotification*/) {
  // The game knows these two as its own, but has nothing behind them.
  if (url.starts_with(openStoreLink) || url.starts_with(purchaseIAPLink)) return;
  if (!url.starts_with(openWebviewLink)) {
    Engine::Get().OpenUrl(url);
  } else if (main->internetAvailable) {
    // The prefix is cut off and the rest is the address to show. Offline the link is dropped
    // silently, since the test above keeps ShowWebView from raising its popup.
    main->gameSupport->onlineHandler->ShowWebView(url.substr(openWebviewLink.size()));
  }
}

bool NotificationHandler::OnReceiveData(const PushNotifData& data) {
  // A push is taken when the game is ready and no store, advert, alert, login or share is in
  // progress.
  const bool taken = main->gameReady && !main->gameSupport->HasAnyProcess();
  if (taken && (data.type == PushNotifType::Gift || data.type == PushNotifType::GiftURL)) {
    // The gift is claimed just for a push that is taken. A refused one is offered again, and its
    // gift must still be open then.
    KEP::Notif()->ClaimGiftID(data.giftID);
  }
  KEP::Log(KEPLogType::GameNotif, "OnReceiveData processed {0}", taken);
  return taken;
}

}  // namespace fm
