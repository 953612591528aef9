/*
 * Holds a slot for the banner, the interstitial and the rewarded video, and turns the advert
 * service's events into slot changes, callbacks and tracking. Init reads the unit ids and starts
 * the service, InitAds makes the first requests, and from then on OnEvent drives the state. A slot
 * becomes available on Loaded. One set of callbacks is kept for each full-screen kind, so a new
 * Show call replaces the earlier ones.
 */
#include "services/ads/AdsManager.h"

#include "framework/KEP.h"
#include "framework/config/AppConfig.h"
#include "framework/consent/GDPRManager.h"
#include "services/GameHost.h"
#include "services/OutsideServices.h"
#include "services/analytics/TrackingHandler.h"
#include "services/hub/GameSupport.h"

namespace fm {

namespace {

AdService& Service() {
  // The app must have put the advert service in place before the first call, since the pointer is
  // dereferenced at once.
  return *RunLocal<OutsideServices>().ads;
}

// The rewarded video events that are reported. Kinds not listed, such as Expired and Closed, send
// nothing.
constexpr std::pair<AdEventKind, TrackingType> kTrackedVideoEvents[] = {
    {AdEventKind::Loaded, TrackingType::RewardedVideoSuccess},
    {AdEventKind::LoadFailed, TrackingType::RewardedVideoFailed},
    {AdEventKind::Shown, TrackingType::RewardedVideoShown},
    {AdEventKind::Clicked, TrackingType::RewardedVideoClicked},
    {AdEventKind::FailedToPlay, TrackingType::RewardedVideoFailedToPlay},
};

// By value, since a callback may ask for the next advert and so replace itself.
template <class Callback, class... Args>
void Notify(Callback callback, const Args&... args) {
  if (callback) callback(args...);
}

}  // namespace

AdsManager* KEP::Ads() {
  return &AdsManager::Instance();
}

AdsManager& AdsManager::Instance() {
  return RunLocal<AdsManager>();
}

void AdsManager::Init(GameHost& main, OnAdsComplete inOnAdsComplete) {
  // A borrowed pointer: the game support and its tracking handler must exist before Init and
  // outlive the events.
  trackingHandler = main.gameSupport->trackingHandler.get();
  onAdsComplete = std::move(inOnAdsComplete);

  const AppConfig& config = AppConfig::Instance();
  // Assigning a whole slot also resets available to false, so nothing counts as loaded until its
  // event arrives.
  banner = {config.GetMoPubBannerID()};
  interstitial = {config.GetMoPubInterstitialID()};
  rewardedVideo = {config.GetMoPubRewardedVideoID()};
  // Set before Start, so that the first events already find a listener.
  Service().SetListener([this](const AdEvent& event) { OnEvent(event); });

  const bool consent = KEP::GDPR()->data.advertisingEnabled;
  std::vector<TextMap> mediationSettings;
  // "npa" asks for adverts that are not personalised.
  if (!consent) mediationSettings.push_back({{"npa", "1"}});
  // The service learns of the consent before it starts, and the settings passed to Start follow
  // the same choice.
  Service().SetConsent(consent);
  Service().Start(rewardedVideo.id, mediationSettings);
  initialized = true;
}

void AdsManager::InitAds(bool withBanner, bool withInterstitial, bool withRewardedVideo) {
  if (withBanner) Service().LoadPlugins(AdsType::Banner, banner.id);
  if (withInterstitial) Service().LoadPlugins(AdsType::Interstitial, interstitial.id);
  if (withRewardedVideo) Service().LoadPlugins(AdsType::RewardedVideo, rewardedVideo.id);

  Service().CreateBanner(banner.id, BannerPosition::BottomCenter);
  LoadAds(AdsType::Interstitial);
  LoadAds(AdsType::RewardedVideo);
}

void AdsManager::LoadAds(AdsType type) {
  // Rewarded videos go through their own method so that each request is tracked too; interstitial
  // requests are not tracked. A banner type matches neither line and does nothing.
  if (type == AdsType::RewardedVideo && !rewardedVideo.available) RequestRewardeVideo();
  if (type == AdsType::Interstitial && !interstitial.available) Service().Request(type, interstitial.id);
}

void AdsManager::RequestRewardeVideo() {
  Service().Request(AdsType::RewardedVideo, rewardedVideo.id);
  trackingHandler->TrackAppsflyer(TrackingType::RewardedVideoRequest, "");
}

void AdsManager::SetBannerVisibility(bool val) {
  // A call that comes too early is dropped, not remembered for when the banner loads.
  if (banner.available) Service().SetBannerVisible(banner.id, val);
}

void AdsManager::ShowInterstitialAd(OnInterstitialDismissed cb) {
  onInterstitialDismissed = std::move(cb);
  showingAds = true;
  Service().Show(AdsType::Interstitial, interstitial.id);
}

void AdsManager::ShowRewardedVideo(OnRewardedVideoReceivedReward onReward, OnRewardedVideoClosed onClosed,
                                   OnRewardedVideoFailedToPlay onFailed) {
  // Stored before Show, so the events of this advert find its own callbacks.
  onRewardedVideoReceivedReward = std::move(onReward);
  onRewardedVideoClosed = std::move(onClosed);
  onRewardedVideoFailedToPlay = std::move(onFailed);
  showingAds = true;
  Service().Show(AdsType::RewardedVideo, rewardedVideo.id);
}

void AdsManager::OnEvent(const AdEvent& event) {
  // A banner matters here only for its load results; its other events, such as Clicked or
  // Expanded, are ignored.
  const bool loadResult = event.kind == AdEventKind::Loaded || event.kind == AdEventKind::LoadFailed;
  if (event.type == AdsType::Banner && loadResult) OnLoadResult(banner, event);
  if (event.type == AdsType::Interstitial) OnInterstitialEvent(event);
  if (event.type == AdsType::RewardedVideo) OnRewardedVideoEvent(event);
}

// A LoadFailed for a rewarded video, for example, clears its slot and showingAds, then calls
// onAdsComplete with false and RewardedVideo.
void AdsManager::OnLoadResult(AdsObject& slot, const AdEvent& event) {
  slot.available = event.kind == AdEventKind::Loaded;
  // A failed banner leaves the flag alone, because the flag follows the full-screen kinds only.
  if (!slot.available && event.type != AdsType::Banner) showingAds = false;
  Notify(onAdsComplete, slot.available, event.type);
}

void AdsManager::OnInterstitialEvent(const AdEvent& event) {
  switch (event.kind) {
    case AdEventKind::Loaded:
    case AdEventKind::LoadFailed: OnLoadResult(interstitial, event); break;
    case AdEventKind::Expired: interstitial.available = false; break;
    case AdEventKind::Closed:
      // The next advert is requested before the slot is cleared. That order works because the
      // service never raises an event inside a call: the Loaded answer can only come later, and
      // clearing the slot does not wipe it out.
      Service().Request(AdsType::Interstitial, interstitial.id);
      Notify(onInterstitialDismissed, event.unitId);
      interstitial.available = false;
      showingAds = false;
      break;
    default: break;
  }
}

void AdsManager::OnRewardedVideoEvent(const AdEvent& event) {
  switch (event.kind) {
    case AdEventKind::Loaded:
    case AdEventKind::LoadFailed: OnLoadResult(rewardedVideo, event); break;
    case AdEventKind::Expired: rewardedVideo.available = false; break;
    case AdEventKind::FailedToPlay:
      Notify(onRewardedVideoFailedToPlay, event.text);
      showingAds = false;
      break;
    case AdEventKind::Rewarded:
      Notify(onRewardedVideoReceivedReward, event.text, event.rewardAmount);
      showingAds = false;
      break;
    case AdEventKind::Closed:
      // Calls the request directly, since available is still true here and LoadAds would skip it.
      // As with interstitials, the answer cannot arrive before the slot is cleared below.
      RequestRewardeVideo();
      Notify(onRewardedVideoClosed, event.unitId);
      rewardedVideo.available = false;
      showingAds = false;
      break;
    default: break;
  }
  // Runs after the switch, so callbacks come before the tracking event. Each kind is listed once,
  // so at most one event is sent: Loaded first reaches onAdsComplete, then sends
  // RewardedVideoSuccess.
  for (const auto& [kind, trackingType] : kTrackedVideoEvents) {
    if (kind == event.kind) trackingHandler->TrackAppsflyer(trackingType, "");
  }
}

}  // namespace fm
