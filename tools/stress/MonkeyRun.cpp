#include "stress/MonkeyRun.h"

#include <malloc.h>

#include <algorithm>
#include <span>

#include "control/CommandController.h"
#include "control/Main.h"
#include "control/commands/CommandPackage.h"
#include "drive/LabelFaults.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "presentation/SpawnManager.h"
#include "presentation/bonus/FrenzyLateNotifPopUp.h"
#include "presentation/fame/FameItemPanel.h"
#include "presentation/fame/PrestigePanel.h"
#include "stress/BlankVideos.h"
#include "stress/Errands.h"
#include "stress/WatchedGame.h"

// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer's own function, which GCC has no header for.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

namespace fm {
namespace {

constexpr int kStretch = 100;
constexpr int kErrandOdds = 20;
constexpr int kSeedsPerRealVideo = 5;
constexpr float kVideoSeconds = 3;
// Cards and visitors are made when first needed. So only a park that starts full is expected to stay flat, and only
// in the second half of a long run.
constexpr std::size_t kStretchesToJudgeGrowth = 20;
constexpr double kAllowedGrowth = 1.05;

std::size_t HeapKibibytes() {
  if constexpr (kDebugBuild) {
    return __sanitizer_get_current_allocated_bytes() / 1024;
  } else {
    const struct mallinfo2 heap = mallinfo2();
    return (heap.uordblks + heap.hblkhd) / 1024;
  }
}

std::size_t NodesFrom(const Node& node) {
  std::size_t count = 1;
  for (int i = 0; i < node.ChildCount(); ++i) count += NodesFrom(node.Child(i));
  return count;
}

void JudgeGrowth(const char* what, std::span<const std::size_t> samples, bool startedFull, Findings& findings) {
  if (samples.size() < kStretchesToJudgeGrowth) return;
  const std::size_t first = std::ranges::max(samples.first(samples.size() / 2));
  const std::size_t second = std::ranges::max(samples.subspan(samples.size() / 2));
  const std::string figure = Format("{0} at most {1} in the first half, {2} in the second", what, first, second);
  findings.figures.push_back(figure);
  if (startedFull && static_cast<double>(second) > static_cast<double>(first) * kAllowedGrowth)
    findings.Fault("growth: " + figure);
}

// The screens that never show are listed too, with a count of 0.
void Inspect(const WatchedGame& game, Findings& findings) {
  for (std::string& fault : LabelFaults()) findings.Fault(std::move(fault));
  const auto count = [&](const Node& node) { findings.Count("seen: " + node.Name(), node.ActiveInHierarchy()); };
  const SpawnManager& screen = SpawnManager::Of(game.cc());
  const Node& location = *screen.prefabLocationTransform;
  // The first child is only the background.
  for (int i = 1; i < location.ChildCount(); ++i) count(location.Child(i));
  count(screen.fameItemPanel->GetNode());
  count(screen.prestigePanel->GetNode());
  count(*game.GetMain().videoCanvas);
  count(*game.GetMain().connectCanvas);
  if (const Node* dialog = game->Find("Sandbox Dialog")) count(*dialog);
}

// What happens to a player without a tap on the screen, and what the driver's monkey would meet too seldom.
void Interrupt(WatchedGame& game, RandomSource& random) {
  switch (random.Int(0, 400)) {
    case 0: return game->Send("OnBackButtonPressed", "1");
    case 1: return game->Send("OnInternetAvailabilityChanged", "0");
    case 2: {
      const PlayerData& player = game.cc().player;
      const std::int64_t untilFrenzy = player.frenzyModeClaimStartTime - player.GetLocalServerTime();
      return game->Away(static_cast<double>(std::max<std::int64_t>(untilFrenzy, 0) + 1));
    }
    case 3: return game->Away(-3600);
    // No rule of the game opens these two by itself.
    case 4: return CommandPackage::CheckUserPackageOffer(game.cc());
    case 5: return SpawnManager::Of(game.cc()).frenzyLateNotifPopUp->Show();
    default:
      if (!game.GetMain().internetAvailable && random.Int(0, 5) == 0) game->Send("OnInternetAvailabilityChanged", "1");
  }
}

}  // namespace

Findings RunMonkey(const std::string& dataDir, int seed, int actions) {
  Findings findings;
  RandomSource random(~static_cast<std::uint64_t>(seed));
  std::vector<std::size_t> heap, nodes;
  const auto customise = [seed](Platform& platform) {
    if (seed % kSeedsPerRealVideo != 0) platform.video = std::make_shared<BlankVideos>(kVideoSeconds);
  };
  WatchedGame game({.dataDir = dataDir, .seed = seed, .customise = customise}, findings);
  game->Ready();
  const PlayerWorldData& world = game.cc().World();
  const bool startedFull = world.vipList.numberOfVip() >= world.wc->extraConfig.vipMaxCount;
  // Before a renovation takes the chance: this is what completes a finished park.
  InvestEverywhere(game);
  for (int action = 1; action <= actions; ++action) {
    Interrupt(game, random);
    if (random.Int(0, kErrandOdds) == 0) {
      RunAnyErrand(game, random);
      Inspect(game, findings);
    }
    game->Monkey(1);
    findings.Count("actions");
    Inspect(game, findings);
    if (action % kStretch != 0 && action != actions) continue;

    game.ReturnToPark();
    game.CheckSave();
    heap.push_back(HeapKibibytes());
    nodes.push_back(NodesFrom(Engine::Get().GetScene().Root()));
  }
  JudgeGrowth("heap KiB", heap, startedFull, findings);
  JudgeGrowth("nodes", nodes, startedFull, findings);
  game.CheckRestart();
  return findings;
}

}  // namespace fm
