/*
 * Keeps the time left on the advert multiplier and the wait until the allowance is refilled, both
 * counted down by DoUpdate. A click adds one period and raises the change event; running out
 * raises it again, once. The allowance itself is only read here, so whoever handles the advert
 * must lower it.
 */
#include "model/bonus/VideoJukebox.h"

#include "engine/core/Numeric.h"
#include "framework/KEP.h"
#include "model/player/PlayerData.h"
#include "model/text/TextUtility.h"
#include "model/util/EconomyMath.h"

namespace fm {

VideoJukebox::VideoJukebox(PlayerData& player, const WorldConfig& config)
    : buffDuration(static_cast<double>(config.adsConfig.adMultiplierDuration)), player_(player), wc_(config) {
  ResetNextAvailableTimer();
}

double VideoJukebox::BuffPower() const {
  return static_cast<double>(wc_.adsConfig.adMultiplierPower) * player_.adsMultiplierBooster;
}

bool VideoJukebox::IsReady() const {
  // The last second already counts as ready, so with 0.5 seconds left both this and canExtend can
  // be true.
  return remainingTimer <= 1 && player_.adsToWatchLeft > 0;
}

bool VideoJukebox::canExtend() const {
  return IsActive() && player_.adsToWatchLeft > 0;
}

void VideoJukebox::OnClickVideoJukebox() {
  // Time still left is kept: 1 second plus a period of 7200 makes 7201.
  remainingTimer = MaxOf(0, remainingTimer) + buffDuration;
  onState = true;
  onStateChanged.Invoke();
}

void VideoJukebox::OnClickExtendVideoJukebox() {
  // It may have run out while the advert played. Unless it is switched on again, its next end would go unnoticed.
  if (!onState) return OnClickVideoJukebox();
  remainingTimer += buffDuration;
}

bool VideoJukebox::DoUpdate(double dt) {
  nextAvailableTimer = MaxOf(0, nextAvailableTimer - dt);
  remainingTimer = MaxOf(0, remainingTimer - dt);
  // `onState` remembers an end that has not been announced, so DoReset runs once per end.
  if (IsActive() || !onState) return false;

  DoReset();
  KEP::RefStacktrace(TABLE_NAME, "DoUpdate", "NOT ACTIVE");
  return true;
}

void VideoJukebox::ResumeTimer(float offlineTime) {
  KEP::Trace("VideoJukebox.ResumeTimer: {0}", offlineTime);
  // A negative absence would lengthen both timers, so it is skipped.
  if (offlineTime >= 0) DoUpdate(offlineTime);
}

void VideoJukebox::ResetNextAvailableTimer() {
  nextAvailableTimer =
      static_cast<double>(SaturatingSubtract(player_.resetTimeVideoJukeboxTimestamp, player_.GetLocalServerTime()));
}

void VideoJukebox::DoReset() {
  // Must be zero before the event, or listeners would still find it active.
  remainingTimer = 0;
  onStateChanged.Invoke();
  onState = false;
}

std::string VideoJukebox::PrintStatus() const {
  using TextUtility::DigitalClockFormatter;
  return Format(
      "DefaultBuffDuration: {0}\nAdsToWatchLeft: {1}\nRemainingTimer: {2}\nNextAvailableTimer: {3}\nCanExtend: {4}\n",
      DigitalClockFormatter(buffDuration), player_.adsToWatchLeft, DigitalClockFormatter(remainingTimer),
      DigitalClockFormatter(nextAvailableTimer), canExtend());
}

}  // namespace fm
