// One run of the engine: the scene, time, resources and the platform. Only one exists at a time, and everything but
// the log belongs to the thread that made it.
#pragma once

#include <memory>

#include "engine/core/Base.h"
#include "engine/core/Geometry.h"
#include "engine/platform/Platform.h"

namespace fm {

class Input;
class RandomSource;
class Resources;
class Scene;
struct Bitmap;
struct DeviceInfo;
struct DrawList;

struct EngineOptions {
  std::string assetsPath;
  std::uint64_t seed = 0;
  // In a window wider than this, the screen is a centred column of this shape.
  float maxAspect = 750.0f / 1334.0f;
  Color background{0.13f, 0.27f, 0.25f, 1};
};

class Engine {
 public:
  static constexpr float kFixedStep = 0.02f;
  // A longer frame counts as this long, which bounds the fixed steps that catch up after it.
  static constexpr float kMaxFrameTime = 0.34f;

  // The running engine; there must be one.
  static Engine& Get();
  static bool IsRunning();

  Engine(Platform platform, EngineOptions options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  const Platform& GetPlatform() const { return platform_; }
  Clock& GetClock() const { return *platform_.clock; }
  Preferences& Prefs() const { return *platform_.preferences; }
  const DeviceInfo& Info() const;
  Scene& GetScene() const;
  Input& GetInput() const;
  Resources& GetResources() const;
  RandomSource& SharedRandom() const;

  // Game time in seconds: the sum of all frame times so far.
  double Time() const { return time_; }
  // The length of this frame, or of the fixed step during one.
  float DeltaTime() const { return deltaTime_; }
  std::int64_t FrameCount() const { return frameCount_; }
  // In pixels, without the bars beside it in a wide window.
  Vec2 ScreenSize() const { return screen_.Size(); }
  // From window pixels, counted from the top left corner.
  Vec2 WindowToWorld(Vec2 pixel) const;

  // Queues a string message for the components of the top-level node of that name. It arrives with the next frame.
  void PostMessage(std::string nodeName, std::string receiver, std::string text);
  // Opens http, https, mailto and market URLs outside the game, and refuses any other.
  bool OpenUrl(const std::string& url);
  // Asks the main loop to end after this frame.
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  int targetFrameRate = 60;

  // For the main loop.

  // Advances the game by one frame, without drawing it.
  void RunFrame(float seconds);
  // The list stays valid until the next call.
  const DrawList& BuildDrawList();
  void Draw();
  Bitmap CaptureScreen();
  // Each tells the components when the state changes. No frame runs while paused.
  void SetPaused(bool paused);
  bool IsPaused() const { return paused_; }
  void SetFocused(bool focused);
  // Sends the quit notice, once. Destroying the engine without it is what being killed would be.
  void Quit();

 private:
  struct Parts;

  void FitScreen();
  void DeliverMessages();
  void RunFixedSteps(float seconds);

  Platform platform_;
  EngineOptions options_;
  std::unique_ptr<Parts> parts_;
  Rect screen_;
  double time_ = 0;
  double fixedBacklog_ = 0;
  float deltaTime_ = 0;
  std::int64_t frameCount_ = 0;
  bool paused_ = false;
  bool focused_ = true;
  bool quitRequested_ = false;
  bool quit_ = false;
};

}  // namespace fm
