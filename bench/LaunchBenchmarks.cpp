#include <filesystem>

#include "bench/SavedPark.h"
#include "bench/Suite.h"
#include "bench/Timing.h"
#include "bench/WatchedProgram.h"
#include "engine/text/Format.h"

namespace fm {
namespace {

std::string Beside(const char* program) {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
}

// Until the game is ready, the window is empty or covered by the loading screen. So the game is
// playable when the bottom bar shows as it does in the driver.
WatchedProgram StartGame(const SavedPark& park) {
  const Bitmap ready = park.ReadyPicture();
  const std::string size = Format("{0}x{1}", kWindowSize.width, kWindowSize.height);
  return {{Beside("fallowmere"), "--data-dir", park.Folder(), "--size", size}, ready};
}

WatchedProgram StartBareWindow() {
  const auto [width, height] = kWindowSize;
  const Bitmap white{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height, 255)};
  return {{Beside("fallowmere-bare-window"), ToText(width), ToText(height)}, white};
}

// Warm: the pictures of the first screen were rasterised and kept by an earlier start. Cold: the game's own cache is
// empty, as at the first start after installing. Other libraries' caches are warm in both, as they were before the
// game kept one: Mesa's compiled shaders, for one, go into the same folder.
enum class Caches { Warm, Cold };

const char* NameOf(Caches caches) {
  return caches == Caches::Warm ? "warm" : "cold";
}

Figures Launch(benchmark::State& state, const char* renderer, Caches caches) {
  UseRenderer(renderer);
  const SavedPark park;
  const CacheFolder cache;
  StartGame(park);
  Samples game, bare;
  for (auto _ : state) {
    if (caches == Caches::Cold) cache.EmptyGames();
    bare.Add(StartBareWindow().SecondsToPicture());
    state.SetIterationTime(game.Add(StartGame(park).SecondsToPicture()));
  }
  const bool warm = caches == Caches::Warm;
  // An empty cache may take no longer than it took before the caches were kept.
  return {{Format("launch to playable, {0}, {1} caches", renderer, warm ? "warm" : "empty"), "ms", game.Median() * 1e3,
           bare.Median() * 1e3, Target::TimesFloor(warm ? 2.5 : 3.17)}};
}

struct Footprint {
  double peakMebibytes = 0;
  double minimisedShare = 0;
};

Footprint FootprintOf(const WatchedProgram& program) {
  // Past every zone, so that all their pictures have been drawn.
  program.ScrollUp(40);
  program.Minimise();
  // Minimising saves, which is no part of lying idle.
  program.CoreShare(1);
  const double share = program.CoreShare(2);
  return {program.PeakMebibytes(), share};
}

Figures MemoryAndMinimised(benchmark::State& state, const char* renderer, Caches caches) {
  UseRenderer(renderer);
  const SavedPark park;
  const CacheFolder cache;
  FootprintOf(StartGame(park));
  Footprint game, bare;
  for (auto _ : state) {
    if (caches == Caches::Cold) cache.EmptyGames();
    bare = FootprintOf(StartBareWindow());
    state.SetIterationTime(Time(kWallClock, [&] { game = FootprintOf(StartGame(park)); }));
  }
  if (caches == Caches::Cold) {
    // What the start that filled the caches kept of the glyphs: every later start reads it whole.
    return {{Format("peak memory, {0}, empty caches", renderer), "MiB", game.peakMebibytes, bare.peakMebibytes},
            {Format("glyph file after a start with empty caches, {0}", renderer), "KiB",
             static_cast<double>(cache.GlyphFileSize()) / 1024}};
  }
  return {{Format("peak memory, {0}, warm caches", renderer), "MiB", game.peakMebibytes, bare.peakMebibytes,
           Target::TimesFloor(1.5)},
          {Format("minimised, share of a core, {0}", renderer), "%", game.minimisedShare, bare.minimisedShare,
           Target::Under(1)}};
}

// A park left a day ago, whose money has since reached the next scale word: the caches were filled by a start like it
// a day before, whose money was a thousand times less, so that its pictures are kept but the word's letters never
// shown. A start after each return of a player who plays daily is like it.
Figures ADayLater(benchmark::State& state, const char* renderer) {
  constexpr double kDay = 86400;
  UseRenderer(renderer);
  const CacheFolder cache;
  FootprintOf(StartGame(SavedPark({.secondsAgo = kDay})));
  Footprint game, bare;
  double keptAnew = 0;
  for (auto _ : state) {
    const SavedPark park({.secondsAgo = kDay, .moneyTimes = 1000});
    bare = FootprintOf(StartBareWindow());
    const std::uint64_t kept = cache.GlyphFileSize();
    state.SetIterationTime(Time(kWallClock, [&] { game = FootprintOf(StartGame(park)); }));
    keptAnew = static_cast<double>(cache.GlyphFileSize()) - static_cast<double>(kept);
  }
  return {{Format("peak memory, {0}, a day later, a new scale word", renderer), "MiB", game.peakMebibytes,
           bare.peakMebibytes, Target::TimesFloor(1.5)},
          // Every glyph that had to be asked of the fonts is kept, so nothing kept means no font was opened.
          {Format("glyphs kept anew a day later, {0}", renderer), "bytes", keptAnew, std::nullopt, Target::Zero()}};
}

}  // namespace

void AddLaunchBenchmarks(Suite& suite) {
  for (const char* renderer : kRenderers) {
    for (const Caches caches : {Caches::Warm, Caches::Cold}) {
      suite.Add(Format("Launch/{0}/{1}", renderer, NameOf(caches)), 7,
                [=](benchmark::State& state) { return Launch(state, renderer, caches); });
    }
  }
  for (const char* renderer : kRenderers) {
    for (const Caches caches : {Caches::Warm, Caches::Cold}) {
      suite.Add(Format("MemoryAndMinimised/{0}/{1}", renderer, NameOf(caches)), 1,
                [=](benchmark::State& state) { return MemoryAndMinimised(state, renderer, caches); });
    }
    suite.Add(Format("MemoryAndMinimised/{0}/aDayLater", renderer), 1,
              [=](benchmark::State& state) { return ADayLater(state, renderer); });
  }
}

}  // namespace fm
