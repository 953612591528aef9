// Starting, extending and stopping a frenzy.
#pragma once

#include <cstdint>

namespace fm {

class CommandController;

namespace CommandFrenzyMode {

void ClickFrenzyModeWatchVideo(CommandController& cc);
void ClickFrenzyModeAgainWatchVideo(CommandController& cc);
void StartFrenzyMode(CommandController& cc, bool again);
// Offers the extension, unless this frenzy was one.
void StopFrenzyMode(CommandController& cc);
// Brings the confetti back for a frenzy that outlasted the last run.
void RestartFrenzyMode(CommandController& cc);
// Once a window has passed unclaimed, grace and all, the next one is drawn, so that the countdowns have somewhere to
// go.
void DrawWindowIfMissed(CommandController& cc);

// For the debug tools. The first two move a running frenzy; equal ends make the third draw a window.
void CheatFrenzyRemain(CommandController& cc, std::int64_t remain);
void CheatFrenzyStartAt(CommandController& cc, std::int64_t startedAt);
void CheatFrenzyAvail(CommandController& cc, std::int64_t start, std::int64_t end);

}  // namespace CommandFrenzyMode

}  // namespace fm
