/*
 * Makes a full park by playing one: a game without a window is driven in a temporary folder,
 * filled, and quit so that it saves there. Later games start from that folder. The cache folder
 * and the renderer are passed on through environment variables, which the whole process shares, so
 * they have to be set before the game that should use them starts.
 */
#include "bench/SavedPark.h"

#include <cstdlib>
#include <filesystem>

#include "bench/Timing.h"
#include "control/CommandController.h"
#include "control/Main.h"
#include "drive/FullPark.h"

namespace fm {

SavedPark::SavedPark() : SavedPark(Left{}) {}

SavedPark::SavedPark(Left left) {
  // Played from the time that it is left at, since a save's time never moves back.
  const std::unique_ptr<Driver> driver = DriveIn(Folder(), Now(CLOCK_REALTIME) - left.secondsAgo);
  CommandController& cc = ControllerOf(driver->GetGame());
  ArrangeFullPark(cc);
  // The call adds to the balance, so a factor of 1000 adds 999 times the current money, and the
  // default of 1 adds nothing.
  cc.TriggerMoneyChanged(cc.World().currentMoney * (left.moneyTimes - 1));
  driver->Quit();
}

GameOptions SavedPark::Options() const {
  return {.dataDir = Folder(), .size = kWindowSize, .seed = 1};
}

std::unique_ptr<Driver> SavedPark::Drive() const {
  return DriveIn(Folder(), Now(CLOCK_REALTIME));
}

Bitmap SavedPark::ReadyPicture() const {
  const TempFolder copy;
  std::filesystem::copy(Folder(), copy.Path(), std::filesystem::copy_options::recursive);
  // The temporary driver lives until the picture has been returned, and the copied folder outlives
  // the driver.
  return DriveIn(copy.Path(), Now(CLOCK_REALTIME))->GetEngine().CaptureScreen();
}

std::unique_ptr<Driver> SavedPark::DriveIn(const std::string& folder, double startTime) const {
  GameOptions options = Options();
  options.dataDir = folder;
  auto driver = std::make_unique<Driver>(options, startTime);
  driver->Ready();
  CallAllVisitors(driver->GetGame());
  driver->Wait(1);
  return driver;
}

CacheFolder::CacheFolder() {
  // Kept as an optional so that the destructor can tell a variable that was unset from one that
  // was set but empty.
  if (const char* previous = std::getenv("XDG_CACHE_HOME")) previous_ = previous;
  const char* home = std::getenv("HOME");
  const std::string usual = previous_ && !previous_->empty() ? *previous_ : home ? std::string(home) + "/.cache" : "";
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(usual, error)) {
    if (entry.path().filename() != "fallowmere") {
      // Links rather than copies, so what other libraries write inside these folders lands in the
      // usual cache.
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

std::uint64_t CacheFolder::GlyphFileSize() const {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(folder_.Path() + "/fallowmere/glyphs.kept", error);
  // On failure file_size answers the largest possible value, which must not pass for a size.
  return error ? 0 : size;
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
