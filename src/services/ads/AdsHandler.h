// How the game asks for adverts. With none loaded, a built-in video stands in, so a reward button always works.
#pragma once

#include "model/Enums.h"
#include "services/ads/AdsManager.h"
#include "services/hub/TickTimer.h"

namespace fm {

class GameHost;

class AdsHandler {
 public:
  static constexpr const char* LOCAL_VIDEO_PATH = "videos/hollin_cross_promo_02";

  void Init(GameHost& inMain);
  void InitAds();
  void Update(float dtSec);

  // The game is silent while the video plays. `OnSuccess` is where the caller grants the reward, and `OnFail` means
  // that the video could not be played. `OnClosed` follows an advert that was shown, rewarded or closed early; the
  // built-in video calls it only after its reward. None is called for a request that a newer one replaces. Any may be
  // empty.
  void ShowRewardedVideo(VideoAdsSource type, fm::OnRewardedVideoReceivedReward OnSuccess,
                         fm::OnRewardedVideoFailedToPlay OnFail, fm::OnRewardedVideoClosed OnClosed = {});
  void ShowInterstitial();
  void SetBannerVisibility(bool val);

  bool IsAdsAvailable(AdsType type) const;
  // The built-in video does not count.
  bool IsShowingAds() const;

  void OnOfferwallReceivedReward(int val);

  // Whether the tick reloads adverts of that kind.
  bool withInterstitial = false;
  bool withRewardedVideo = false;
  VideoAdsSource _currentVideoSource = VideoAdsSource::NONE;

 private:
  struct Request {
    VideoAdsSource source;
    fm::OnRewardedVideoReceivedReward onSuccess;
    fm::OnRewardedVideoFailedToPlay onFail;
    fm::OnRewardedVideoClosed onClosed;
  };

  void PlayAdvert(const Request& request);
  void PlayBuiltInVideo(const Request& request);
  void OnBuiltInVideoEnded(const Request& request);
  void OnFailedToPlay(const Request& request, const std::string& errorMsg);
  static void OnAdsComplete(bool /*loaded*/, AdsType /*adsType*/) {}
  static void OnInterstitialDismissed(const std::string& adUnitId);
  void OnRewardedVideoReceivedReward();
  static void OnRewardedVideoClosed();
  static void OnRewardedVideoFailedToPlay();
  void TrackWatchedVideo(VideoAdsSource source);
  TrackingHandler& Tracking() const;

  GameHost* main = nullptr;
  static constexpr float requestTimeLimit = 30;
  TickTimer tick_{requestTimeLimit};
};

}  // namespace fm
