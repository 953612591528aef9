// The outside service that supplies adverts. Its events arrive on the main thread, never inside one of these calls.
#pragma once

#include <vector>

#include "engine/core/Base.h"
#include "engine/core/Enum.h"
#include "engine/core/OrderedMap.h"

namespace fm {

NAMED_ENUM(AdsType, Banner, Interstitial, RewardedVideo, Offerwall);
NAMED_ENUM(BannerPosition, TopCenter, BottomCenter);
NAMED_ENUM(AdEventKind, Loaded, LoadFailed, Expired, Shown, Clicked, Expanded, Collapsed, FailedToPlay, Rewarded,
           Closed, LeavingApplication);

struct AdEvent {
  AdsType type = AdsType::Banner;
  AdEventKind kind = AdEventKind::Loaded;
  std::string unitId;
  // The error of a failure, or the label of a reward.
  std::string text;
  float rewardAmount = 0;
};

class AdService {
 public:
  using Listener = std::function<void(const AdEvent& event)>;

  virtual ~AdService() = default;

  virtual void SetListener(Listener listener) = 0;
  virtual void SetConsent(bool granted) = 0;
  // Each of the settings is meant for one partner network.
  virtual void Start(const std::string& unitId, const std::vector<TextMap>& mediationSettings) = 0;
  virtual void LoadPlugins(AdsType type, const std::string& unitId) = 0;

  virtual void CreateBanner(const std::string& unitId, BannerPosition position) = 0;
  virtual void SetBannerVisible(const std::string& unitId, bool visible) = 0;
  // For interstitials and rewarded videos.
  virtual void Request(AdsType type, const std::string& unitId) = 0;
  virtual void Show(AdsType type, const std::string& unitId) = 0;
};

}  // namespace fm
