// What every benchmark starts from: a data folder that holds a full park.
#pragma once

#include "drive/Driver.h"
#include "support/TestEngine.h"

namespace fm {

class CommandController;

// About what the game takes on a display of 1920 x 1080.
inline constexpr PixelSize kWindowSize{540, 960};

class SavedPark {
 public:
  struct Left {
    // Before now; by default an hour ahead, so that however slow the run, no start counts as a return and opens the
    // offline earnings.
    double secondsAgo = -3600;
    // What the full park's money is multiplied by.
    double moneyTimes = 1;
  };
  SavedPark();
  explicit SavedPark(Left left);

  const std::string& Folder() const { return folder_.Path(); }
  // For a game in a real window.
  GameOptions Options() const;
  // The game without a window, once it is ready and has settled. Quitting it saves the park.
  std::unique_ptr<Driver> Drive() const;
  // What the game shows once it is ready and has settled, driven on a copy, so that the park stays as it was left.
  Bitmap ReadyPicture() const;

 private:
  std::unique_ptr<Driver> DriveIn(const std::string& folder, double startTime) const;

  TempFolder folder_;
};

// The cache folder of the games started from now on, in this process and by it, until it is destroyed. It starts with
// no pictures of the game's own; other libraries', such as Mesa's compiled shaders, are those they had before.
class CacheFolder {
 public:
  CacheFolder();
  ~CacheFolder();
  CacheFolder(const CacheFolder&) = delete;
  CacheFolder& operator=(const CacheFolder&) = delete;

  void EmptyGames() const;
  // The size of the game's file of kept glyphs; 0 when there is none.
  std::uint64_t GlyphFileSize() const;

 private:
  TempFolder folder_;
  std::optional<std::string> previous_;
};

CommandController& ControllerOf(const Game& game);
// Visitors are not saved, and otherwise come one by one.
void CallAllVisitors(const Game& game);

// As SDL_RENDER_DRIVER names them.
inline constexpr const char* kRenderers[] = {"software", "opengl"};
// Holds for the windows opened from now on, by this program and by those that it starts.
void UseRenderer(const char* name);

}  // namespace fm
