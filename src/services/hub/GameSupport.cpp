/*
 * Builds the service handlers, initialises them in a fixed order and drives several of them from
 * Update. Gameplay does not start in Init: Update waits until the online handler has stopped
 * waiting for its configuration, and then calls StartGameplay once.
 */
#include "services/hub/GameSupport.h"

#include "framework/AppManager.h"
#include "framework/native/NativeWrapper.h"
#include "services/GameHost.h"
#include "services/ServiceSetup.h"
#include "services/ads/AdsHandler.h"
#include "services/analytics/SwrveHandler.h"
#include "services/analytics/TrackingHandler.h"
#include "services/hub/NotificationHandler.h"
#include "services/hub/OnlineHandler.h"
#include "services/social/FBHandler.h"
#include "services/social/ShareHandler.h"
#include "services/store/IAPHandler.h"

namespace fm {

// Defined here and not in the header, because destroying the unique_ptr members needs the complete
// handler types, which the header merely declares.
GameSupport::GameSupport() = default;
GameSupport::~GameSupport() = default;

void GameSupport::Init(GameHost& inMain) {
  main = &inMain;
  doOnce = false;
  // Creation is kept apart from initialisation because the handlers reach one another through this
  // hub. The online handler, for instance, asks the native wrapper for the system version in its
  // Init.
  nativeWrapper = std::make_unique<NativeWrapper>();
  swrveHandler = std::make_unique<SwrveHandler>();
  notificationHandler = std::make_unique<NotificationHandler>();
  trackingHandler = std::make_unique<TrackingHandler>();
  iapHandler = std::make_unique<IAPHandler>();
  adsHandler = std::make_unique<AdsHandler>();
  fbHandler = std::make_unique<FBHandler>();
  shareHandler = std::make_unique<ShareHandler>();
  onlineHandler = std::make_unique<OnlineHandler>();

  nativeWrapper->Init(inMain);
  // Must be known before the online handler's Init, which reads it to decide whether to ask for
  // the configuration or let gameplay start without it.
  inMain.internetAvailable = nativeWrapper->IsInternetAvailable();

  // Tracking comes first, since the store and the online configuration write to its record.
  trackingHandler->Init(inMain);
  swrveHandler->Init(inMain);
  notificationHandler->Init(inMain);
  iapHandler->Init(inMain);
  adsHandler->Init(inMain);
  fbHandler->Init(inMain);
  shareHandler->Init(inMain);
  onlineHandler->Init(inMain);

  AppManager::Instance().BootUp(this);
}

void GameSupport::Update(float dtSec) {
  // Offline the wait is already over after Init, so the first Update starts gameplay.
  if (!doOnce && !onlineHandler->waitOnlineConfig) StartGameplay();
  notificationHandler->Update(dtSec);
  trackingHandler->Update(dtSec);
  onlineHandler->Update(dtSec);
  adsHandler->Update(dtSec);
  iapHandler->Update(dtSec);
}

void GameSupport::StartGameplay() {
  nativeWrapper->SignInToPlatformService(false);
  adsHandler->InitAds();
  main->InitGameplay();
  // Set after the host has started, so an exception on the way here would leave the start to the
  // next Update.
  doOnce = true;
  // Not sooner: each change is reported once, and the host does not listen before its gameplay has started.
  if (HasRemoteBackend()) main->StartRoutine(nativeWrapper->CheckInternet());
}

bool GameSupport::HasAnyProcess() const {
  return iapHandler->IsProcessingIAP() || nativeWrapper->IsShowingNativeAlert() || adsHandler->IsShowingAds() ||
         fbHandler->IsProcessingFB() || shareHandler->processingShare;
}

}  // namespace fm
