// A running engine on the fake platform, with the game's real assets and a data folder of its own.
#pragma once

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "support/FakePlatform.h"

namespace fm {

class Node;

// The most that a test reads back of a file that it wrote or was given.
inline constexpr std::uint64_t kReadBackBytes = 64 << 20;

// A new, empty folder that is removed with the object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

class TestEngine {
 public:
  // 2026-01-15 12:00:00 UTC.
  static constexpr std::int64_t kStartTime = 1768478400;
  static constexpr float kFrameTime = 0.02f;

  // `customise` may replace parts of the platform, at this start and at every restart.
  explicit TestEngine(std::function<void(Platform&)> customise = {});
  ~TestEngine();

  Engine& operator*() const { return *engine_; }
  Engine* operator->() const { return engine_.get(); }

  // Runs frames, and moves the clock along with them.
  void Frames(int count = 1);
  void Wait(float seconds);
  // Presses and releases on the node's centre through the real hit test, then runs a frame.
  void Tap(const Node& node);
  // Ends the run without a quit notice and starts another. Flushed preferences, the data folder and the clock stay.
  void Restart();

  TempFolder dataFolder;
  std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>(kStartTime);
  std::shared_ptr<FakePreferences> prefs = std::make_shared<FakePreferences>();
  std::shared_ptr<FakeDevice> device = std::make_shared<FakeDevice>();
  std::shared_ptr<FakeGraphics> graphics = std::make_shared<FakeGraphics>();
  std::shared_ptr<FakeAudio> audio = std::make_shared<FakeAudio>();
  std::shared_ptr<FakeVideo> video = std::make_shared<FakeVideo>();
  std::shared_ptr<FakeHttp> http = std::make_shared<FakeHttp>();
  // The lines logged as errors. KEP logs nothing in the release build.
  std::vector<std::string> errors;

 private:
  void Start();

  std::function<void(Platform&)> customise_;
  LogHook logHook_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace fm
