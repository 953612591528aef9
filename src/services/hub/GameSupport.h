// The service hub: the game's one door to everything outside it. It owns the native bridge and the handlers, and holds
// gameplay back until the online configuration is settled.
#pragma once

#include <memory>

namespace fm {

class AdsHandler;
class FBHandler;
class GameHost;
class IAPHandler;
class NativeWrapper;
class NotificationHandler;
class OnlineHandler;
class ShareHandler;
class SwrveHandler;
class TrackingHandler;

class GameSupport {
 public:
  GameSupport();
  ~GameSupport();

  // `inMain.gameSupport` must already hold this hub.
  void Init(GameHost& inMain);
  void Update(float dtSec);
  // Whether something from outside the game has the screen, or an answer of its own still to give.
  bool HasAnyProcess() const;

  // All are made by Init, before any of them is initialised.
  std::unique_ptr<NativeWrapper> nativeWrapper;
  std::unique_ptr<SwrveHandler> swrveHandler;
  std::unique_ptr<NotificationHandler> notificationHandler;
  std::unique_ptr<TrackingHandler> trackingHandler;
  std::unique_ptr<IAPHandler> iapHandler;
  std::unique_ptr<AdsHandler> adsHandler;
  std::unique_ptr<FBHandler> fbHandler;
  std::unique_ptr<ShareHandler> shareHandler;
  std::unique_ptr<OnlineHandler> onlineHandler;
  GameHost* main = nullptr;
  // Whether gameplay has been started.
  bool doOnce = false;

 private:
  void StartGameplay();
};

}  // namespace fm
