/*
 * Puts together a complete game on desktop parts and a virtual clock, then runs frames until it
 * can be played. The platform goes into the engine, the services follow, and the main node is
 * woken last. Time passes only through Advance and Away, which move the clock by hand.
 */
#include "simulate/Session.h"

#include <cstdlib>
#include <filesystem>

#include "control/CommandController.h"
#include "control/Main.h"
#include "desktop/graphics/SoftwareGraphics.h"
#include "desktop/graphics/TtfFonts.h"
#include "desktop/media/MixerAudio.h"
#include "desktop/system/DesktopDevice.h"
#include "desktop/system/SqlitePreferences.h"
#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Canvas.h"
#include "sandbox/Sandbox.h"
#include "services/ServiceSetup.h"
#include "simulate/BlankScreen.h"

namespace fm {

namespace {

// 2026-01-05 08:00:00 UTC.
constexpr double kStartTime = 1767600000;
constexpr int kMostFramesToReady = 500;

}  // namespace

// The six X's are replaced in place by mkdtemp, so the path then names the folder that was made.
Session::ScratchFolder::ScratchFolder() : path(std::filesystem::temp_directory_path() / "fallowmere-simulate-XXXXXX") {
  if (!mkdtemp(path.data())) throw FatalError("a temporary folder cannot be made");
}

Session::ScratchFolder::~ScratchFolder() {
  // Taking the error code keeps the removal from throwing out of a destructor. A folder that
  // cannot be removed is left behind.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

Session::Session(std::uint64_t seed) : clock_(std::make_shared<VirtualClock>(kStartTime)) {
  Platform platform{
      .clock = clock_,
      .device = std::make_shared<DesktopDevice>(
          DesktopDevice::Options{.dataPath = folder_.path, .seed = seed, .alwaysReachable = true}),
      .preferences = std::make_shared<SqlitePreferences>(folder_.path),
      .graphics = std::make_shared<SoftwareGraphics>(PixelSize{750, 1334}),
      .fonts = CreateTtfFonts(),
      .audio = CreateMixerAudio(false),
  };
  // Has to come before the platform is moved into the engine.
  AddSandboxTo(platform);
  engine_ = std::make_unique<Engine>(std::move(platform), EngineOptions{Files::PackagedAssets(), seed});
  InstallSandboxServices();
  InstallServices();

  main_ = Node::Create("Main").AttachComponent<Main>();
  main_->mainCanvas = Canvas::Create("Main Canvas", 0).GetNode();
  main_->mainCanvas->CreateChild("content");
  // Set before the node wakes, so that the factory is there whenever the start asks for a screen.
  main_->createScreen = [](Node& node) -> Screen& { return node.AddComponent<BlankScreen>(); };
  main_->OnAwake();
  AwaitReady();
}

// Defined here because deleting the engine needs its full type, which the header only declares.
Session::~Session() = default;

CommandController& Session::Controller() const {
  return *main_->commandController;
}

void Session::Advance(float seconds) {
  // The clock moves first, so that the frame already sees the new time.
  clock_->now += seconds;
  engine_->RunFrame(seconds);
}

void Session::Away(double seconds) {
  // No frame runs between the pause and the resume, so the game meets the whole absence as one
  // jump of the clock.
  engine_->SetPaused(true);
  clock_->now += seconds;
  engine_->SetPaused(false);
  AwaitReady();
}

void Session::AwaitReady() {
  // The controller is asked only once the game is ready. After 500 frames without success the wait
  // ends in an error instead of going on for good.
  for (int frame = 0; !main_->gameReady || Controller().awaitingServerTime; ++frame) {
    if (frame == kMostFramesToReady) throw FatalError("the game does not get ready");
    Advance(Engine::kFixedStep);
  }
}

}  // namespace fm
