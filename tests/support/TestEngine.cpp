/*
 * Runs the engine one fixed frame at a time against a clock that moves only when told to, so that
 * a test decides how much time passes. Frames advances the clock before each frame, and Wait and
 * Tap both go through it.
 */
#include "support/TestEngine.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Files.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"

namespace fm {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "fallowmere-test-XXXXXX") {
  // Replaces the X's in `path_` with a unique ending, in place, so Path names the real folder.
  if (!mkdtemp(path_.data())) Panic("cannot make a temporary folder");
}

TempFolder::~TempFolder() {
  // Takes the error instead of an exception, which must not leave a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

TestEngine::TestEngine(std::function<void(Platform&)> customise)
    : customise_(std::move(customise)), logHook_([this](LogLevel level, std::string_view text) {
        if (level >= LogLevel::Error) errors.emplace_back(text);
      }) {
  SetPrintedLogLevel(LogLevel::Error);
  device->info.dataPath = dataFolder.Path();
  Start();
}

TestEngine::~TestEngine() = default;

void TestEngine::Start() {
  Platform platform{clock, device, prefs, graphics, std::make_shared<FakeFonts>(), audio, video, http};
  if (customise_) customise_(platform);
  engine_ = std::make_unique<Engine>(platform, EngineOptions{.assetsPath = Files::PackagedAssets(), .seed = 1});
}

void TestEngine::Restart() {
  // Goes before the preferences are rolled back, so that anything it sets without flushing on its
  // way out is lost too.
  engine_.reset();
  prefs->live = prefs->flushed;
  Start();
}

void TestEngine::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    // Kept on whole milliseconds, so that fifty frames are exactly one second.
    clock->now = std::round(clock->now * 1000 + kFrameTime * 1000) / 1000;
    engine_->RunFrame(kFrameTime);
  }
}

void TestEngine::Wait(float seconds) {
  // Rounds to the nearest frame: 0.2 seconds are 10 frames, and 0.005 seconds are none.
  Frames(static_cast<int>(std::lround(seconds / kFrameTime)));
}

void TestEngine::Tap(const Node& node) {
  engine_->GetScene().UpdateLayout();
  const Vec2 center = node.WorldRect().Center();
  engine_->GetInput().PointerDown(center);
  engine_->GetInput().PointerUp(center);
  Frames();
}

}  // namespace fm
