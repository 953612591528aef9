/*
 * Shared ground for the play tests: it starts, restarts and leaves games on one data folder and
 * offers shortcuts into their state. Errors logged during a test are collected and fail it at the
 * end, even if every other check passed. The shortcuts work on the current game, so Start() has to
 * come before them.
 */
#include "presentation/support/PlayTest.h"

#include <algorithm>
#include <cstdlib>

#include "control/DebugTools.h"
#include "control/Main.h"
#include "control/commands/CommandVip.h"
#include "drive/LabelFaults.h"
#include "presentation/SpawnManager.h"

namespace fm {

PlayTest::PlayTest()
    : options{.dataDir = dataFolder.Path(), .seed = 1}, logHook_([this](LogLevel level, std::string_view text) {
        if (level >= LogLevel::Error) errors.emplace_back(text);
      }) {
  SetPrintedLogLevel(LogLevel::Error);
}

PlayTest::~PlayTest() {
  EXPECT_EQ(errors, std::vector<std::string>());
}

void PlayTest::Start() {
  // The old game is destroyed first. Assigning the new one directly would build it while the old
  // one still exists.
  game.reset();
  game = std::make_unique<Driver>(options, startTime_);
  game->Ready();
  if (!tutorial) std::ranges::fill(cc().player.tutorialState, 2);
}

void PlayTest::Restart(double secondsAway) {
  game->Quit();
  // Read before Start(), which destroys this driver and its clock.
  startTime_ = game->GetClock().now + secondsAway;
  Start();
}

CommandController& PlayTest::cc() const {
  return *game->GetGame().GetMain().commandController;
}

SpawnManager& PlayTest::Spawner() const {
  return SpawnManager::Of(cc());
}

void PlayTest::GiveMoney(double amount) {
  cc().TriggerMoneyChanged(amount);
}

void PlayTest::OpenZones(int count, int level) {
  for (int i = 0; i < count; ++i) {
    BusinessData& zone = *World().businessDatas.at(i);
    // Raises a zone but never lowers it: level 30 asked of a zone at 120 leaves 120. The levels
    // are written past the usual purchase, so buffs, rows and displays are refreshed below.
    zone.levelNumber = std::max<double>(zone.levelNumber, level);
  }
  cc().RecalculateMilestoneAndVipBuffs();
  Spawner().ResetBusinessRows();
  cc().TriggerEverything();
}

void PlayTest::StaffZone(int businessId) {
  CommandVip::GachaVip(cc(), businessId, true);
  // The new arrival is the last of those owned, hence size - 1.
  CommandVip::SetVipAsManager(cc(), businessId, static_cast<int>(World().vipList.owned.size()) - 1);
}

void PlayTest::WatchVideo() {
  const Node& canvas = *game->GetGame().GetMain().videoCanvas;
  game->WaitUntil([&] { return canvas.ActiveSelf(); }, 2, "the video to start");
  game->WaitUntil([&] { return !canvas.ActiveSelf(); }, 20, "the video to end");
  game->Wait(0.5);
}

void PlayTest::Shot(const std::string& name) {
  SCOPED_TRACE(name);
  // The labels are checked on every call, whereas a picture is written only if the environment
  // names a folder. The debug tools are hidden just for the picture.
  EXPECT_EQ(LabelFaults(), std::vector<std::string>());
  Node* tools = game->Find(DebugTools::kCanvasName);
  if (tools) tools->SetActive(false);
  if (const char* folder = std::getenv("FALLOWMERE_SHOTS")) game->Shot(folder + ("/" + name + ".png"));
  if (tools) tools->SetActive(true);
}

}  // namespace fm
