// The rewarded advert that pays for an action.
#pragma once

#include "engine/core/Base.h"
#include "model/Enums.h"

namespace fm {

class CommandController;

// `onFailed` is for an advert that could not be played. Neither runs for one that the player closes early.
void WatchAdvert(CommandController& cc, VideoAdsSource source, Action onRewarded, Action onFailed = {});
// For a reward that is already earned, and that the advert only multiplies: `onNotRewarded` runs for an advert that
// could not be played or that the player closed before its reward. One of the two runs, once.
void WatchAdvertOrSettle(CommandController& cc, VideoAdsSource source, Action onRewarded, Action onNotRewarded);

}  // namespace fm
