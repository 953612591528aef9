#include "control/commands/Advert.h"

#include "control/CommandController.h"
#include "services/ads/AdsHandler.h"

namespace fm {

void WatchAdvert(CommandController& cc, VideoAdsSource source, Action onRewarded, Action onFailed) {
  cc.Ads().ShowRewardedVideo(
      source, [onRewarded = std::move(onRewarded)](const std::string&, float) { onRewarded(); },
      [onFailed = std::move(onFailed)](const std::string&) {
        if (onFailed) onFailed();
      });
}

}  // namespace fm
