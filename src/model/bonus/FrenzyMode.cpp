/*
 * Works out when the next frenzy may be claimed, when a running one ends, and what the local
 * notification says about it. Times are seconds on the player's local server clock, kept in the
 * player record, while the settings come from the first world's config. ScheduleNotifications
 * drives the cycle: it settles the old state, draws a new window if one is due, and then announces
 * it.
 */
#include "model/bonus/FrenzyMode.h"

#include "engine/core/Numeric.h"
#include "framework/KEP.h"
#include "framework/notifications/NotificationManager.h"
#include "model/player/PlayerData.h"
#include "model/text/EnumTranslator.h"
#include "model/text/TextUtility.h"
#include "model/text/TranslationData.h"
#include "model/util/RandomUtility.h"

namespace fm {

double FrenzyMode::BuffPower() const {
  return player_.firstWorldConfig->extraConfig.frenzyEffectPower;
}

std::int64_t FrenzyMode::frenzyModeEndedAt() const {
  // `frenzyModeAgain` adds minutes to the configured duration. With 5 and 10 minutes, a frenzy
  // enabled at 1000 ends at 1900. The result means something only while a frenzy is started, which
  // the callers here check first.
  const std::int64_t minutes =
      std::int64_t{player_.frenzyModeAgain} + player_.firstWorldConfig->extraConfig.frenzyEffectDuration;
  return SaturatingAdd(player_.frenzyModeEnabledAt, minutes * oneMinute);
}

std::int64_t FrenzyMode::RandomizeFrenzySchedule() {
  ExtraConfig& config = player_.firstWorldConfig->extraConfig;
  // OneOf needs something to pick from, so an empty list is replaced in the config by the default
  // one.
  if (config.frenzyNextDelay.empty()) config.frenzyNextDelay = ExtraConfig().frenzyNextDelay;

  const std::int64_t delay = RandomUtility::OneOf(config.frenzyNextDelay) * oneHour;
  player_.frenzyModeClaimStartTime = SaturatingAdd(player_.GetLocalServerTime(), delay);
  // The deadline counts from the opening, not from now: at time 100000, a delay of 4 hours and a
  // claim time of 30 minutes give 114400 and 116200.
  player_.frenzyModeClaimDeadline =
      SaturatingAdd(player_.frenzyModeClaimStartTime, config.frenzyClaimDeadline * oneMinute);
  return delay;
}

bool FrenzyMode::ResetFrenzyState() {
  const std::int64_t now = player_.GetLocalServerTime();
  if (!player_.FrenzyModeStarted()) return now >= player_.frenzyModeClaimDeadline;
  if (now > frenzyModeEndedAt()) player_.frenzyModeEnabledAt = 0;
  // True even while the frenzy still runs, so the next window can be drawn early. Once drawn, its
  // start lies ahead and this turns false, which prevents a second draw.
  return now > player_.frenzyModeClaimStartTime;
}

void FrenzyMode::ScheduleNotifications(int id, const std::string& title) {
  const std::int64_t delay = ResetFrenzyState()
                                 ? RandomizeFrenzySchedule()
                                 : SaturatingSubtract(player_.frenzyModeClaimStartTime, player_.GetLocalServerTime());
  // Built after the draw above, so that the text names the new deadline.
  lastSchedule = Format(TranslationData::X().STR_PN_FRENZYMODE, EnumTranslator::X(*this),
                        player_.firstWorldConfig->extraConfig.frenzyEffectDuration,
                        TextUtility::DateTimeFormatter(player_.frenzyModeClaimDeadline));
  KEP::Notif()->AddLocalNotification(id + 1, title, lastSchedule, static_cast<double>(delay));
}

std::string FrenzyMode::PrintStatus() const {
  using TextUtility::DateTimeFormatter;
  const std::int64_t now = player_.GetLocalServerTime();
  const auto moment = [&](std::string_view label, std::int64_t time) {
    return Format("{0}:\n {1} ({2})\n", label, DateTimeFormatter(time),
                  TextUtility::DurationFormatter(SaturatingSubtract(time, now)));
  };

  std::string text = Format("Last/Next Notification: {0}\n", lastSchedule);
  if (player_.FrenzyModeStarted()) {
    text += moment("Enabled At", player_.frenzyModeEnabledAt) + moment("Ended At", frenzyModeEndedAt());
  }
  return text + moment("Claim Start At", player_.frenzyModeClaimStartTime) +
         moment("Claim Deadline", player_.frenzyModeClaimDeadline) +
         Format("Current Time:\n {0}\n", DateTimeFormatter(now));
}

}  // namespace fm
