#include <cstdio>
#include <cstdlib>

#include "bench/SavedPark.h"
#include "bench/Suite.h"
#include "desktop/support/ChildProcess.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  // The music is decoded and mixed as for a player, but goes nowhere.
  setenv("SDL_AUDIODRIVER", "dummy", true);
  // Rasterised pictures are kept apart from the player's.
  const fm::CacheFolder cache;

  try {
    const fm::VirtualDisplay display;
    fm::Suite suite;
    fm::AddLaunchBenchmarks(suite);
    fm::AddFrameBenchmarks(suite);
    fm::AddPlayBenchmarks(suite);
    fm::AddConfigBenchmarks(suite);
    benchmark::RunSpecifiedBenchmarks();
    suite.PrintTable();
    return suite.HasFailed() ? 1 : 0;
  } catch (const fm::FatalError& error) {
    std::fprintf(stderr, "fallowmere-bench: %s\n", error.what());
    return 1;
  }
}
