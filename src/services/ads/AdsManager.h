// Wraps the advert service: knows which adverts are loaded and whether one is on screen.
#pragma once

#include "services/ads/AdService.h"

namespace fm {

class GameHost;
class TrackingHandler;

using OnAdsComplete = std::function<void(bool loaded, AdsType type)>;
using OnInterstitialDismissed = std::function<void(const std::string& adUnitId)>;
using OnRewardedVideoReceivedReward = std::function<void(const std::string& currencyType, float amount)>;
using OnRewardedVideoClosed = std::function<void(const std::string& adUnitId)>;
using OnRewardedVideoFailedToPlay = std::function<void(const std::string& errorMsg)>;

struct AdsObject {
  std::string id;
  bool available = false;
};

class AdsManager {
 public:
  static AdsManager& Instance();

  void Init(GameHost& main, OnAdsComplete inOnAdsComplete);
  // The flags only choose whose network plug-ins are loaded: all three kinds of advert are asked for regardless.
  void InitAds(bool withBanner, bool withInterstitial, bool withRewardedVideo);

  // Requests an interstitial or a rewarded video, unless one is loaded.
  void LoadAds(AdsType type);
  void RequestRewardeVideo();

  // Ignored until the banner has loaded.
  void SetBannerVisibility(bool val);
  // The caller checks that the advert is available.
  void ShowInterstitialAd(OnInterstitialDismissed cb);
  void ShowRewardedVideo(OnRewardedVideoReceivedReward onReward, OnRewardedVideoClosed onClosed,
                         OnRewardedVideoFailedToPlay onFailed);

  bool initialized = false;
  bool showingAds = false;
  AdsObject banner;
  AdsObject interstitial;
  AdsObject rewardedVideo;

 private:
  void OnEvent(const AdEvent& event);
  void OnLoadResult(AdsObject& slot, const AdEvent& event);
  void OnInterstitialEvent(const AdEvent& event);
  void OnRewardedVideoEvent(const AdEvent& event);

  TrackingHandler* trackingHandler = nullptr;
  OnAdsComplete onAdsComplete;
  OnInterstitialDismissed onInterstitialDismissed;
  OnRewardedVideoReceivedReward onRewardedVideoReceivedReward;
  OnRewardedVideoClosed onRewardedVideoClosed;
  OnRewardedVideoFailedToPlay onRewardedVideoFailedToPlay;
};

}  // namespace fm
