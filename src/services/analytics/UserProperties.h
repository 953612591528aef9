// What analytics knows about the player, as texts under keys that begin with "user.".
#pragma once

#include "engine/core/OrderedMap.h"

namespace fm {

class FBHandler;
class GameHost;
class PlayerData;
struct TrackingData;

class UserProperties {
 public:
  // Fills in what is known before the save is loaded, and placeholders for some of the rest.
  void Init(GameHost& inMain, const TrackingData& inTrackingData);
  void UpdateProperties(const FBHandler& fbHandler);

  TextMap data;

 private:
  void SetFirstSessionTime();
  void SetConsent();
  void SetPlayerProperties(PlayerData& player);

  GameHost* main = nullptr;
  const TrackingData* trackingData = nullptr;
};

}  // namespace fm
