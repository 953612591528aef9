/*
 * Takes the game's requests for adverts to AdsManager, and plays a local video when no rewarded
 * advert is loaded. Init must come first, since tracking, the player and the video canvas are all
 * reached through main. ShowRewardedVideo mutes the game, and both the advert and the local video
 * then report back through the same private handlers, which restore the sound, count the video and
 * send the tracking events.
 */
#include "services/ads/AdsHandler.h"

#include "engine/core/Numeric.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "framework/KEP.h"
#include "framework/media/AudioManager.h"
#include "framework/media/VideoManager.h"
#include "framework/native/NativeWrapper.h"
#include "model/player/PlayerData.h"
#include "services/GameHost.h"
#include "services/analytics/TrackingHandler.h"
#include "services/hub/GameSupport.h"

namespace fm {

void AdsHandler::Init(GameHost& inMain) {
  KEP::Log(KEPLogType::GameDebug, "Initializing adshandler");
  main = &inMain;
  KEP::Ads()->Init(inMain, OnAdsComplete);
}

void AdsHandler::InitAds() {
  // With both flags off, Update requests nothing; the manager's InitAds still asks for one
  // interstitial and one rewarded video itself.
  withInterstitial = false;
  withRewardedVideo = false;
  KEP::Ads()->InitAds(false, withInterstitial, withRewardedVideo);
}

void AdsHandler::Update(float dtSec) {
  if (!tick_.Advance(dtSec)) return;
  if (withInterstitial) KEP::Ads()->LoadAds(AdsType::Interstitial);
  if (withRewardedVideo) KEP::Ads()->LoadAds(AdsType::RewardedVideo);
}

void AdsHandler::ShowRewardedVideo(VideoAdsSource type, fm::OnRewardedVideoReceivedReward OnSuccess,
                                   fm::OnRewardedVideoFailedToPlay OnFail, fm::OnRewardedVideoClosed OnClosed) {
  _currentVideoSource = type;
  // Muted before the source is chosen, so both kinds of video start silent. Only
  // OnRewardedVideoClosed and OnRewardedVideoFailedToPlay lift the mute, so each way a video can
  // end has to reach one of them.
  KEP::Audio()->SetTemporaryMute(true);
  Tracking().TrackAppsflyerWatchVideoState(type, WatchVideoState::Available);

  const Request request{type, std::move(OnSuccess), std::move(OnFail), std::move(OnClosed)};
  if (IsAdsAvailable(AdsType::RewardedVideo)) {
    PlayAdvert(request);
  } else {
    PlayBuiltInVideo(request);
  }
}

void AdsHandler::ShowInterstitial() {
  const bool loaded = IsAdsAvailable(AdsType::Interstitial);
  KEP::Log(KEPLogType::GameAds, "Show Interstitial adsExist {0}", loaded);
  if (!loaded) return;
  KEP::Ads()->ShowInterstitialAd(OnInterstitialDismissed);
}

void AdsHandler::OnInterstitialDismissed(const std::string& adUnitId) {
  KEP::Log(KEPLogType::GameAds, "OnInterstitialDismissed with {0}", adUnitId);
}

void AdsHandler::SetBannerVisibility(bool val) {
  KEP::Ads()->SetBannerVisibility(val);
}

bool AdsHandler::IsAdsAvailable(AdsType type) const {
  switch (type) {
    case AdsType::Banner: return KEP::Ads()->banner.available;
    case AdsType::Interstitial: return KEP::Ads()->interstitial.available;
    case AdsType::RewardedVideo: return KEP::Ads()->rewardedVideo.available;
    // Offerwall lands here, as the manager keeps no slot for it.
    default: return false;
  }
}

bool AdsHandler::IsShowingAds() const {
  return KEP::Ads()->showingAds;
}

void AdsHandler::OnOfferwallReceivedReward(int val) {
  main->gameSupport->nativeWrapper->ShowAlert("Offerwall", Format("Offerwall received reward {0}", val));
}

// Each lambda copies the request, because the original is a local of ShowRewardedVideo and the
// events arrive after that has returned.
void AdsHandler::PlayAdvert(const Request& request) {
  KEP::Ads()->ShowRewardedVideo(
      [this, request](const std::string& label, float amount) {
        // The caller grants its reward first. The count then goes up before it is tracked, so a
        // player with 4 videos is reported with 5.
        if (request.onSuccess) request.onSuccess(label, amount);
        OnRewardedVideoReceivedReward();
        TrackWatchedVideo(request.source);
      },
      [request](const std::string& adUnitId) {
        // Sound is back before the caller's own closing code runs.
        OnRewardedVideoClosed();
        if (request.onClosed) request.onClosed(adUnitId);
      },
      [this, request](const std::string& errorMsg) { OnFailedToPlay(request, errorMsg); });
}

void AdsHandler::PlayBuiltInVideo(const Request& request) {
  // The canvas is shown before the routine starts, and both the end and the failure callback hide
  // it again before they do anything else.
  main->videoCanvas->SetActive(true);
  // The routine is started on the host, which is a component; this class is not one.
  main->StartRoutine(KEP::Video()->PlayVideo(
      main->GetNode(), LOCAL_VIDEO_PATH, main->videoImage, [this, request] { OnBuiltInVideoEnded(request); },
      [this, request] {
        main->videoCanvas->SetActive(false);
        OnFailedToPlay(request, "The built-in video could not be played");
      }));
}

void AdsHandler::OnBuiltInVideoEnded(const Request& request) {
  main->videoCanvas->SetActive(false);
  // The amount is 0 here, so a caller cannot take the size of its reward from it.
  if (request.onSuccess) request.onSuccess("builtin", 0);
  // The reports expect this event to carry the count from before the video, unlike an advert's.
  TrackWatchedVideo(request.source);
  OnRewardedVideoReceivedReward();
  // The local video sends no separate closing event, so its end also does the work of a close,
  // after the reward.
  OnRewardedVideoClosed();
  if (request.onClosed) request.onClosed("builtin");
}

// Shared by both sources: the caller hears of the failure first, then the sound returns, and last
// the attempt is tracked as Exit.
void AdsHandler::OnFailedToPlay(const Request& request, const std::string& errorMsg) {
  if (request.onFail) request.onFail(errorMsg);
  OnRewardedVideoFailedToPlay();
  Tracking().TrackAppsflyerWatchVideoState(request.source, WatchVideoState::Exit);
}

void AdsHandler::OnRewardedVideoFailedToPlay() {
  KEP::Log(KEPLogType::GameAds, "OnRewardedVideoFailedToPlay");
  KEP::Audio()->SetTemporaryMute(false);
  KEP::Ads()->LoadAds(AdsType::RewardedVideo);
}

void AdsHandler::OnRewardedVideoClosed() {
  KEP::Log(KEPLogType::GameAds, "OnRewardedVideoClosed");
  KEP::Audio()->SetTemporaryMute(false);
}

void AdsHandler::OnRewardedVideoReceivedReward() {
  KEP::Log(KEPLogType::GameAds, "OnRewardedVideoReceivedReward");
  PlayerData* player = main->Player();
  // Before InitGameplay there is no player, and the video is neither counted nor reported in the
  // total.
  if (!player) return;
  CountUp(player->totalWatchVideo);
  Tracking().TrackAppsflyerTotalWatchVideo(player->totalWatchVideo);
}

// The Success state is sent even without a player; the second event carries the player's count and
// is left out then.
void AdsHandler::TrackWatchedVideo(VideoAdsSource source) {
  Tracking().TrackAppsflyerWatchVideoState(source, WatchVideoState::Success);
  if (const PlayerData* player = main->Player()) Tracking().TrackSwrvePlayerWatchVideo(source, player->totalWatchVideo);
}

TrackingHandler& AdsHandler::Tracking() const {
  return *main->gameSupport->trackingHandler;
}

}  // namespace fm
