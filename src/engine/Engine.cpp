/*
 * Ties the scene, input, resources and platform into one run that a main loop steps. RunFrame
 * moves time on, takes in what has arrived from outside, then runs the fixed steps and the scene's
 * own frame. BuildDrawList turns the scene into a list of quads, which Draw presents and
 * CaptureScreen captures. Both RunFrame and BuildDrawList fit the screen to the window first, so
 * that a resize is known before sizes are used. After Quit no frame runs, and no pause or focus
 * notice goes out.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RunLocal.h"
#include "engine/draw/GlyphCache.h"
#include "engine/draw/Painter.h"
#include "engine/platform/Device.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/ObjectStorage.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"

namespace fm {
namespace {

Engine* running = nullptr;

// Once the pictures' rasters hold more pixels than the screen has, those that have gone undrawn longest are let go
// of, and read back from where the platform keeps them when they are next drawn: the zones scrolled past, a page that
// was closed. None drawn in the last ten frames goes, so that what is shown, even flickering, is never read again
// frame after frame. The pictures of one screen of the park hold about 1.3 screens of pixels.
constexpr std::int64_t kHeldScreens = 1;
constexpr std::int64_t kUndrawnFrames = 10;

struct Message {
  std::string nodeName;
  std::string receiver;
  std::string text;
};

}  // namespace

// Members are destroyed in reverse order, so the input, which refers to the scene, must stand
// after it.
struct Engine::Parts {
  Parts(const Platform& platform, const EngineOptions& options)
      : random(options.seed),
        resources(std::make_shared<Resources>(options.assetsPath)),
        glyphs(*platform.graphics, *platform.fonts) {}

  RandomSource random;
  std::shared_ptr<Resources> resources;
  GlyphCache glyphs;
  Scene scene;
  Input input{scene};
  DrawList drawList;
  std::vector<Message> messages;
};

Engine& Engine::Get() {
  if (!running) Panic("no engine is running");
  return *running;
}

bool Engine::IsRunning() {
  return running != nullptr;
}

Engine::Engine(Platform platform, EngineOptions options)
    : platform_(std::move(platform)),
      options_(std::move(options)),
      parts_(std::make_unique<Parts>(platform_, options_)) {
  // The parts are built before `running` is set, so a constructor among them that called Get()
  // would panic.
  if (running) Panic("an engine is running already");
  running = this;
  FitScreen();
}

Engine::~Engine() {
  // Components may still call Get() while they are torn down, so the scene is cleared while the
  // parts and `running` are intact.
  parts_->scene.Clear();
  detail::ReleaseRunLocals();
  parts_.reset();
  running = nullptr;
}

const DeviceInfo& Engine::Info() const {
  return platform_.device->Info();
}
Scene& Engine::GetScene() const {
  return parts_->scene;
}
Input& Engine::GetInput() const {
  return parts_->input;
}
Resources& Engine::GetResources() const {
  return *parts_->resources;
}
RandomSource& Engine::SharedRandom() const {
  return parts_->random;
}

void Engine::FitScreen() {
  const PixelSize output = platform_.graphics->OutputSize();
  const Vec2 window = Vec2::FromInts(std::max(output.width, 1), std::max(output.height, 1));
  // A 1920x1080 window with the default shape gives round(1080 * 750 / 1334) = 607 pixels, from x
  // = 656 to 1263. The window counts as at least one pixel wide, since clamp needs an upper bound
  // no lower than its lower one.
  const float width = std::clamp(std::round(window.y * options_.maxAspect), 1.0f, window.x);
  const float left = std::floor((window.x - width) / 2);
  const Vec2 before = ScreenSize();
  screen_ = {{left, 0}, {left + width, window.y}};
  // Only a new size drops the rasters and glyphs; a column that merely moved sideways has its new
  // place already.
  if (ScreenSize() == before) return;

  parts_->resources->DropRasters();
  parts_->glyphs.Clear();
  // The canvases go first, so that everyone else sees the new sizes.
  parts_->scene.FitCanvases();
  parts_->scene.Broadcast([](Component& component) { component.OnResize(); });
}

Vec2 Engine::WindowToWorld(Vec2 pixel) const {
  // World y counts up from the bottom, and x from the column's left edge: with a column at 656,
  // window x 956 becomes 300. In the bars x is negative or beyond the width.
  return {pixel.x - screen_.min.x, screen_.max.y - pixel.y};
}

void Engine::PostMessage(std::string nodeName, std::string receiver, std::string text) {
  parts_->messages.push_back({std::move(nodeName), std::move(receiver), std::move(text)});
}

void Engine::DeliverMessages() {
  // The queue is emptied before delivery, so a message posted by a handler waits for the next
  // frame.
  for (const Message& message : std::exchange(parts_->messages, {})) {
    const Node* node = parts_->scene.FindTopLevel(message.nodeName);
    if (!node) WriteLog(LogLevel::Warning, "No node named " + message.nodeName + " for " + message.receiver);
    // Indexed, with the size read anew each time, since a handler that adds a component would
    // invalidate iterators.
    for (std::size_t i = 0; node && i < node->Components().size(); ++i) {
      node->Components()[i]->OnMessage(message.receiver, message.text);
    }
  }
}

bool Engine::OpenUrl(const std::string& url) {
  constexpr std::string_view kAllowed[] = {"http", "https", "mailto", "market"};
  if (std::ranges::count(kAllowed, UrlScheme(url)) > 0) return platform_.device->Launch(url);
  WriteLog(LogLevel::Warning, "Refused to open a URL of this kind");
  return false;
}

void Engine::RunFrame(float seconds) {
  if (paused_ || quit_) return;
  seconds = std::clamp(seconds, 0.0f, kMaxFrameTime);
  ++frameCount_;
  // Time moves before the fixed steps, so Time() already gives the end of the frame in all of
  // them.
  time_ += seconds;
  deltaTime_ = seconds;

  FitScreen();
  parts_->input.BeginFrame();
  parts_->resources->BeginFrame();
  if (platform_.http) platform_.http->Pump();
  if (platform_.storage) platform_.storage->Pump();
  DeliverMessages();
  RunFixedSteps(seconds);
  parts_->scene.Frame(seconds);
}

// What does not fill a step stays in the backlog: frames of 0.05 s run two steps, then three.
// DeltaTime() answers the step's length meanwhile, and the frame's again afterwards.
void Engine::RunFixedSteps(float seconds) {
  deltaTime_ = kFixedStep;
  for (fixedBacklog_ += seconds; fixedBacklog_ >= kFixedStep; fixedBacklog_ -= kFixedStep) {
    parts_->scene.FixedStep(kFixedStep);
  }
  deltaTime_ = seconds;
}

const DrawList& Engine::BuildDrawList() {
  FitScreen();
  parts_->glyphs.Trim();
  DrawList& list = parts_->drawList;
  list.background = options_.background;
  list.quads.clear();
  Painter painter(list, parts_->glyphs, screen_);
  parts_->scene.Draw(painter);
  platform_.fonts->KeepForeseen(false);
  // Before the new pictures are read in, so that the room of those they replace can take them.
  if (Sprite::HasPendingRasters() && platform_.graphics->KeepsRasters()) {
    const PixelSize output = platform_.graphics->OutputSize();
    // The 64-bit constant comes first, so the product is not computed in int. In frame 100 the
    // limit passed on is frame 90.
    parts_->resources->LetGoOfRasters(kHeldScreens * output.width * output.height, frameCount_ - kUndrawnFrames);
  }
  Sprite::FinishRasters();
  return list;
}

void Engine::Draw() {
  platform_.graphics->Present(BuildDrawList());
}

Bitmap Engine::CaptureScreen() {
  return platform_.graphics->Capture(BuildDrawList());
}

void Engine::SetPaused(bool paused) {
  // The exchange stores the new state and compares the old, so a repeated call sends nothing;
  // after Quit the state no longer changes.
  if (quit_ || std::exchange(paused_, paused) == paused) return;
  if (paused) platform_.fonts->KeepForeseen(true);
  parts_->input.PointerCancel();
  parts_->scene.Broadcast([paused](Component& component) { component.OnPause(paused); });
}

void Engine::SetFocused(bool focused) {
  if (quit_ || std::exchange(focused_, focused) == focused) return;
  parts_->scene.Broadcast([focused](Component& component) { component.OnFocus(focused); });
}

void Engine::Quit() {
  // The flag is set before the notice goes out, so a component that calls Quit from OnQuit does
  // not start it again.
  if (std::exchange(quit_, true)) return;
  platform_.fonts->KeepForeseen(true);
  parts_->scene.Broadcast([](Component& component) { component.OnQuit(); });
}

}  // namespace fm
