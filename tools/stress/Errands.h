// Short series of taps that lead deep into the game, where taps at random would seldom get. Each starts from the park,
// passes over what cannot be reached, and leaves open whatever it has opened.
#pragma once

namespace fm {

class RandomSource;
class WatchedGame;

void RunAnyErrand(WatchedGame& game, RandomSource& random);
// Opens or upgrades each zone once, the dearest first.
void InvestEverywhere(WatchedGame& game);

}  // namespace fm
