/*
 * Starts and prolongs the advert multiplier. Each click function counts the tap and starts an
 * advert, whose completion calls the matching reward function. Both rewards use up one advert of
 * the same allowance, and the buffs are recalculated whenever the multiplier starts anew.
 */
#include "control/commands/CommandVideoJukebox.h"

#include "control/CommandController.h"
#include "control/commands/Advert.h"
#include "engine/core/Numeric.h"
#include "engine/text/Format.h"
#include "model/util/TimeUtility.h"

namespace fm::CommandVideoJukebox {

namespace {

void UseOneAdvert(PlayerData& player) {
  player.adsToWatchLeft = SaturatingSubtract(player.adsToWatchLeft, 1);
}

}  // namespace

void ClickWatchVideoJukebox(CommandController& cc) {
  CountUp(cc.World().jukeboxVideoTapCount);
  const bool ready = cc.player.videoJukebox.IsReady();
  cc.LogRefStacktrace("ClickWatchVideoJukebox", ToText(ready));
  if (ready) WatchAdvert(cc, VideoAdsSource::JukeBox, [&cc] { GiveRewardVideoJukebox(cc); });
}

void GiveRewardVideoJukebox(CommandController& cc) {
  CountUp(cc.World().jukeboxVideoWatchCount);
  cc.player.videoJukebox.OnClickVideoJukebox();
  UseOneAdvert(cc.player);
  // Has to follow the start above, so that the buffs are worked out with the multiplier running.
  cc.RecalculateMilestoneAndVipBuffs();
}

void ClickExtendVideoJukebox(CommandController& cc) {
  // Unlike the first button, this one counts only taps that lead to an advert.
  if (!cc.player.videoJukebox.canExtend()) return;
  CountUp(cc.World().jukeboxExtendVideoTapCount);
  WatchAdvert(cc, VideoAdsSource::JukeBoxExtend, [&cc] { GiveRewardExtendVideoJukebox(cc); });
}

void GiveRewardExtendVideoJukebox(CommandController& cc) {
  CountUp(cc.World().jukeboxExtendVideoWatchCount);
  VideoJukebox& multiplier = cc.player.videoJukebox;
  // It may have run out during the advert. Time added then would pass without its buff.
  const bool ranOut = !multiplier.IsActive();
  ranOut ? multiplier.OnClickVideoJukebox() : multiplier.OnClickExtendVideoJukebox();
  UseOneAdvert(cc.player);
  // Extending a running multiplier changes its time but not its buff, so only a restart needs the
  // recalculation.
  if (ranOut) cc.RecalculateMilestoneAndVipBuffs();
}

float GetVideoJukeboxCooldownTimerSliderValue(CommandController& cc) {
  // With 43200 seconds left, half a day, the slider stands at 0.5.
  return static_cast<float>(cc.player.videoJukebox.nextAvailableTimer / TimeUtility::kSecondsPerDay);
}

}  // namespace fm::CommandVideoJukebox
