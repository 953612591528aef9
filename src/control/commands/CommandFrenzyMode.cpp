#include "control/commands/CommandFrenzyMode.h"

#include "control/CommandController.h"
#include "control/Screen.h"
#include "control/commands/Advert.h"
#include "engine/core/Numeric.h"

namespace fm::CommandFrenzyMode {

void ClickFrenzyModeWatchVideo(CommandController& cc) {
  if (!cc.player.CanStartFrenzyMode()) return;
  CountUp(cc.World().frenzyButton);
  CountUp(cc.World().frenzyVideoButtonTap);

  const auto hide = [&cc] { cc.spawnManager->HideFrenzyModePopUp(); };
  const auto start = [&cc, hide] {
    CountUp(cc.World().frenzyVideoWatch);
    StartFrenzyMode(cc, false);
    hide();
  };
  WatchAdvert(cc, VideoAdsSource::FrenzyMode, start, hide);
}

void ClickFrenzyModeAgainWatchVideo(CommandController& cc) {
  if (!cc.player.CanExtendFrenzyMode()) return;
  CountUp(cc.World().frenzyExtendVideoButtonTap);

  const auto hide = [&cc] { cc.spawnManager->HideFrenzyAgainPopUp(); };
  const auto extend = [&cc, hide] {
    CountUp(cc.World().frenzyExtendVideoWatch);
    StartFrenzyMode(cc, true);
    hide();
  };
  WatchAdvert(cc, VideoAdsSource::FrenzyModeAgain, extend, hide);
}

void StartFrenzyMode(CommandController& cc, bool again) {
  cc.spawnManager->ShowConfetti(true);
  CountUp(cc.World().frenzyModeCount);
  again ? cc.player.ExtendFrenzyMode() : cc.player.StartFrenzyMode();
  cc.RecalculateMilestoneAndVipBuffs();
}

void StopFrenzyMode(CommandController& cc) {
  PlayerData& player = cc.player;
  if (!player.FrenzyModeExtended()) cc.spawnManager->ShowFrenzyAgainPopUp();
  cc.spawnManager->ShowConfetti(false);
  // The window that gave this frenzy is used up, and cannot give another. One that was drawn while the frenzy ran, as
  // the game was left, has given nothing yet, and an extension gives no window at all.
  const bool fromThisWindow =
      !player.FrenzyModeExtended() && player.frenzyModeEnabledAt >= player.frenzyModeClaimStartTime;
  // Asked while the frenzy still runs, which makes it answer whether the window has been used.
  const bool windowUsed = player.frenzyMode.ResetFrenzyState();
  player.frenzyModeEnabledAt = 0;
  if (windowUsed && fromThisWindow) player.frenzyMode.RandomizeFrenzySchedule();
  cc.RecalculateMilestoneAndVipBuffs();
}

void RestartFrenzyMode(CommandController& cc) {
  if (cc.player.FrenzyModeStarted()) cc.spawnManager->ShowConfetti(true);
}

void DrawWindowIfMissed(CommandController& cc) {
  PlayerData& player = cc.player;
  // A running frenzy is ended by the top bar, which offers its extension.
  if (player.FrenzyModeStarted() || player.CanStartFrenzyMode()) return;
  if (player.frenzyMode.ResetFrenzyState()) player.frenzyMode.RandomizeFrenzySchedule();
}

void CheatFrenzyRemain(CommandController& cc, std::int64_t remain) {
  const std::int64_t length = cc.player.firstWorldConfig->extraConfig.frenzyEffectDuration * FrenzyMode::oneMinute;
  CheatFrenzyStartAt(cc, SaturatingSubtract(SaturatingAdd(cc.player.GetLocalServerTime(), remain), length));
}

void CheatFrenzyStartAt(CommandController& cc, std::int64_t startedAt) {
  if (cc.player.FrenzyModeStarted()) cc.player.frenzyModeEnabledAt = startedAt;
}

void CheatFrenzyAvail(CommandController& cc, std::int64_t start, std::int64_t end) {
  PlayerData& player = cc.player;
  if (start == end) {
    player.frenzyMode.RandomizeFrenzySchedule();
  } else {
    player.frenzyModeClaimStartTime = start;
    player.frenzyModeClaimDeadline = end;
  }
  player.frenzyMode.ResetFrenzyState();
  cc.RecalculateMilestoneAndVipBuffs();
}

}  // namespace fm::CommandFrenzyMode
