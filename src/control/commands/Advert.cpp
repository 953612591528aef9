/*
 * Turns a request for a rewarded video into plain actions; the second function also shares a flag
 * between its callbacks, so that just the first report counts.
 */
#include "control/commands/Advert.h"

#include <memory>
#include <utility>

#include "control/CommandController.h"
#include "services/ads/AdsHandler.h"

namespace fm {

void WatchAdvert(CommandController& cc, VideoAdsSource source, Action onRewarded, Action onFailed) {
  cc.Ads().ShowRewardedVideo(
      source, [onRewarded = std::move(onRewarded)](const std::string&, float) { onRewarded(); },
      [onFailed = std::move(onFailed)](const std::string&) {
        // The header defaults this action to an empty one, so it is tested before the call.
        if (onFailed) onFailed();
      });
}

void WatchAdvertOrSettle(CommandController& cc, VideoAdsSource source, Action onRewarded, Action onNotRewarded) {
  // The advert service may still report a close after a reward or a failure.
  const auto settled = std::make_shared<bool>(false);
  // Each callback copies `once`, but the copies share one flag. It is set before the action runs,
  // so a report that arrives during the action is dropped too.
  const auto once = [settled](const Action& action) {
    if (std::exchange(*settled, true)) return;
    action();
  };
  cc.Ads().ShowRewardedVideo(
      source, [once, onRewarded = std::move(onRewarded)](const std::string&, float) { once(onRewarded); },
      [once, onNotRewarded](const std::string&) { once(onNotRewarded); },
      [once, onNotRewarded](const std::string&) { once(onNotRewarded); });
}

}  // namespace fm
