// The game's side of notifications: the reminders it leaves behind, the pushes it takes, and the deep links it follows.
#pragma once

#include <string>

#include "services/hub/TickTimer.h"

namespace fm {

class GameHost;
struct PushNotifData;

class NotificationHandler {
 public:
  void Init(GameHost& inMain);
  void Update(float dtSec);

  // Replaces the earlier reminders. With the player's switch off, none is left.
  void ScheduleLocalNotification();
  void CancelAllLocalNotification();

  void ParseDeepLinkData(const std::string& url, bool fromPushNotification);
  // False asks for the push to be offered again later.
  bool OnReceiveData(const PushNotifData& data);

 private:
  GameHost* main = nullptr;
  static constexpr float updateTick = 1;
  TickTimer tick_{updateTick};
};

}  // namespace fm
