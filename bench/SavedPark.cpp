#include "bench/SavedPark.h"

#include <cstdlib>
#include <filesystem>

#include "bench/Timing.h"
#include "control/CommandController.h"
#include "control/Main.h"
#include "drive/FullPark.h"

namespace fm {

SavedPark::SavedPark() {
  const std::unique_ptr<Driver> driver = Drive();
  ArrangeFullPark(ControllerOf(driver->GetGame()));
  // Saved an hour ahead, so that however slow the run, no start counts as a return and opens the offline earnings.
  driver->GetClock().now += 3600;
  driver->Quit();
}

GameOptions SavedPark::Options() const {
  return {.dataDir = Folder(), .size = kWindowSize, .seed = 1};
}

std::unique_ptr<Driver> SavedPark::Drive() const {
  auto driver = std::make_unique<Driver>(Options(), Now(CLOCK_REALTIME));
  driver->Ready();
  CallAllVisitors(driver->GetGame());
  driver->Wait(1);
  return driver;
}

CacheFolder::CacheFolder() {
  if (const char* previous = std::getenv("XDG_CACHE_HOME")) previous_ = previous;
  const char* home = std::getenv("HOME");
  const std::string usual = previous_ && !previous_->empty() ? *previous_ : home ? std::string(home) + "/.cache" : "";
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(usual, error)) {
    if (entry.path().filename() != "fallowmere") {
      std::filesystem::create_symlink(entry.path(), std::filesystem::path(folder_.Path()) / entry.path().filename(),
                                      error);
    }
  }
  setenv("XDG_CACHE_HOME", folder_.Path().c_str(), true);
}

CacheFolder::~CacheFolder() {
  if (previous_) {
    setenv("XDG_CACHE_HOME", previous_->c_str(), true);
  } else {
    unsetenv("XDG_CACHE_HOME");
  }
}

void CacheFolder::EmptyGames() const {
  std::filesystem::remove_all(folder_.Path() + "/fallowmere");
}

CommandController& ControllerOf(const Game& game) {
  return *game.GetMain().commandController;
}

// Each calculation gives every zone a chance of one more.
void CallAllVisitors(const Game& game) {
  for (int chance = 0; chance < 200; ++chance) ControllerOf(game).RecalculateMilestoneAndVipBuffs();
  // Ten seconds, in which they walk in from the road's ends.
  for (int frame = 0; frame < 100; ++frame) game.GetEngine().RunFrame(0.1f);
}

void UseRenderer(const char* name) {
  setenv("SDL_RENDER_DRIVER", name, true);
}

}  // namespace fm
