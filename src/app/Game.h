// One run of the game: the desktop platform, the engine on it, and the first scene. The program and the driver share
// it.
#pragma once

#include <memory>
#include <optional>

#include "app/Settings.h"
#include "engine/core/Base.h"
#include "engine/platform/Graphics.h"
#include "engine/platform/Platform.h"

namespace fm {

class CurlHttpClient;
class Engine;
class Main;
class SleepWatch;
class SqlitePreferences;
class Window;

struct GameOptions {
  // Empty for the player's usual folder.
  std::string dataDir;
  std::optional<PixelSize> size;
  std::string settingsFile;
  // A random one unless given.
  std::optional<std::uint64_t> seed;
  // With a clock of the caller's, the game is the caller's to run: it has no window, makes no sound and opens no URL.
  std::shared_ptr<Clock> clock;
  // Lets a test replace parts of the platform before the engine starts.
  std::function<void(Platform&)> customise;
};

class Game {
 public:
  static const char* Version();

  // A FatalError when the game cannot start.
  explicit Game(const GameOptions& options);
  // Without Engine::Quit first, this is what being killed would be.
  ~Game();

  Engine& GetEngine() const { return *engine_; }
  Main& GetMain() const { return *main_; }
  // Runs in the window until the player quits, and sends the quit notice.
  void Play();
  void PressBack();
  // A native message to the object "Main".
  void Send(std::string receiver, std::string text);
  // Whether the game is ready and the server time is reconciled.
  bool IsReady() const;
  // Whether a real transfer is in flight: a request, a cloud save or a video.
  bool IsNetworkBusy() const;

 private:
  Platform BuildPlatform(const GameOptions& options, std::uint64_t seed);
  void SetUpFirstScene();
  void ShowSetAsideNotice();

  Settings settings_;
  std::shared_ptr<SqlitePreferences> preferences_;
  std::shared_ptr<CurlHttpClient> http_;
  // Both are none without a window.
  std::unique_ptr<Window> window_;
  std::shared_ptr<SleepWatch> sleepWatch_;
  std::unique_ptr<Engine> engine_;
  Main* main_ = nullptr;
};

}  // namespace fm
