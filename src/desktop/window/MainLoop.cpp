/*
 * Drives the engine from SDL: each turn handles the queued events, runs and draws one frame, then
 * sleeps until the next is due. Window events change the pause and the focus; input events reach
 * the engine's Input as world positions, text or keys, but are dropped while the game is paused. A
 * close request only raises a flag, which is read right after the events, so that no further frame
 * runs.
 */
#include "desktop/window/MainLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "desktop/system/SleepWatch.h"
#include "desktop/window/Window.h"
#include "engine/Engine.h"
#include "engine/scene/Input.h"

namespace fm {
namespace {

using Timer = std::chrono::steady_clock;

// A signal does not always end SDL's wait, so a paused game looks up this often.
constexpr int kPausedWaitMilliseconds = 250;

Timer::duration FramePeriod(int framesPerSecond) {
  // A rate of 0 or less counts as 60, so the division never meets a zero; 60 gives a period of
  // about 16.7 ms.
  return Timer::duration(std::chrono::seconds(1)) / (framesPerSecond > 0 ? framesPerSecond : 60);
}

}  // namespace

void MainLoop::Run() {
  Timer::time_point lastFrame = Timer::now();
  Timer::time_point nextFrame = lastFrame;
  for (;;) {
    clock_.BeginFrame(engine_);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    if (engine_.QuitRequested()) return;
    if (engine_.IsPaused()) {
      // Given no event to fill, SDL leaves the one that ended the wait in its queue, and the next
      // turn polls it.
      SDL_WaitEventTimeout(nullptr, kPausedWaitMilliseconds);
      // Both times move up to now, or the whole pause would count as one long frame on return.
      lastFrame = nextFrame = Timer::now();
      continue;
    }

    const Timer::time_point now = Timer::now();
    engine_.RunFrame(std::chrono::duration<float>(now - lastFrame).count());
    engine_.Draw();
    lastFrame = now;
    // Frames keep to a beat, so that oversleeping does not add up; a late one starts the beat anew.
    nextFrame = std::max(nextFrame + FramePeriod(engine_.targetFrameRate), Timer::now());
    std::this_thread::sleep_until(nextFrame);
  }
}

void MainLoop::Handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) {
    engine_.RequestQuit();
  } else if (event.type == SDL_WINDOWEVENT) {
    HandleWindow(event.window.event);
  } else if (!engine_.IsPaused()) {
    HandleInput(event);
  }
}

void MainLoop::HandleWindow(int change) {
  // The release of a held button may never be handled once the window is hidden or unfocused, so
  // the press is cancelled here.
  if (window_.IsMinimized() || change == SDL_WINDOWEVENT_FOCUS_LOST) engine_.GetInput().PointerCancel();
  clock_.SetPaused(engine_, window_.IsMinimized());
  switch (change) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return engine_.SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return engine_.SetFocused(false);
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: return window_.GetGraphics()->Invalidate();
  }
}

void MainLoop::HandleInput(const SDL_Event& event) {
  Input& input = engine_.GetInput();
  const auto world = [this](int x, int y) { return engine_.WindowToWorld(window_.ToPixels(x, y)); };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) input.PointerDown(world(event.button.x, event.button.y));
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input.PointerUp(world(event.button.x, event.button.y));
      return;
    case SDL_MOUSEMOTION: return input.PointerMove(world(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL: return input.Wheel(world(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    case SDL_TEXTINPUT: return input.TypeText(event.text.text);
    case SDL_KEYDOWN: return HandleKey(event.key.keysym.sym, event.key.repeat);
  }
}

void MainLoop::HandleKey(int key, bool repeated) {
  // A held Escape goes back once, while a held Backspace or Enter repeats.
  if (key == SDLK_ESCAPE && !repeated) onBack_();
  if (key == SDLK_BACKSPACE) engine_.GetInput().PressKey(EditKey::Backspace);
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) engine_.GetInput().PressKey(EditKey::Enter);
}

}  // namespace fm
