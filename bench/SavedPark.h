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
  SavedPark();

  const std::string& Folder() const { return folder_.Path(); }
  // For a game in a real window.
  GameOptions Options() const;
  // The game without a window, once it is ready and has settled.
  std::unique_ptr<Driver> Drive() const;

 private:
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
