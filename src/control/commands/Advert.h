// The rewarded advert that pays for an action.
#pragma once

#include "engine/core/Base.h"
#include "model/Enums.h"

namespace fm {

class CommandController;

// `onFailed` is for an advert that could not be played. Neither runs for one that the player closes early.
void WatchAdvert(CommandController& cc, VideoAdsSource source, Action onRewarded, Action onFailed = {});

}  // namespace fm
