#include "desktop/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <csignal>

#include "desktop/DriverAllocations.h"
#include "desktop/graphics/RendererGraphics.h"
#include "desktop/graphics/SoftwareGraphics.h"
#include "engine/core/Base.h"
#include "engine/core/Files.h"

namespace fm {
namespace {

constexpr PixelSize kPhoneSize{750, 1334};
constexpr PixelSize kSmallestSize{180, 320};

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

// Without a graphics card OpenGL is emulated, which is slower to start and to draw than our own rasteriser.
bool WantsAcceleration() {
  if (IsSet("SDL_RENDER_DRIVER")) return SDL_strcasecmp(std::getenv("SDL_RENDER_DRIVER"), "software") != 0;
  return Files::IsFolder("/dev/dri") || Files::Exists("/dev/nvidiactl") || Files::Exists("/dev/dxg");
}

// Closing the terminal that started the game must save it too. Under nohup the game runs on.
void QuitOnHangUp() {
  if (std::signal(SIGHUP, [](int) { std::raise(SIGTERM); }) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
}

PixelSize SizeThatFits() {
  SDL_Rect display{0, 0, kPhoneSize.width, kPhoneSize.height};
  SDL_GetDisplayUsableBounds(0, &display);
  // A tenth is left for the title bar and some air.
  const int height =
      std::min({kPhoneSize.height, display.h * 9 / 10, display.w * kPhoneSize.height / kPhoneSize.width});
  return {(height * kPhoneSize.width + kPhoneSize.height / 2) / kPhoneSize.height, height};
}

}  // namespace

// Left to itself SDL would fall back to a driver that shows nothing, and the game would run unseen.
bool ChooseVideoDriver() {
  const bool x11 = IsSet("DISPLAY");
  const bool wayland = IsSet("WAYLAND_DISPLAY");
  if (!x11 && !wayland && !IsSet("SDL_VIDEODRIVER")) return false;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland");
  return true;
}

Window::Window(const std::string& title, std::optional<PixelSize> size) {
  DriverAllocations notOurs;
  if (!ChooseVideoDriver()) {
    throw FatalError("there is no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set");
  }
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // SDL turns SIGINT and SIGTERM into a quit event, but leaves alone one that a shell has told us to ignore.
  std::signal(SIGINT, SIG_DFL);
  QuitOnHangUp();
  if (!system_.emplace(SDL_INIT_VIDEO).Started()) {
    throw FatalError(std::string("there is no display to open a window on: ") + SDL_GetError());
  }

  const auto [width, height] = size ? *size : SizeThatFits();
  window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
  if (!window_) throw FatalError(std::string("the window cannot be opened: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window_.get(), std::min(width, kSmallestSize.width), std::min(height, kSmallestSize.height));

  if (WantsAcceleration()) graphics_ = CreateRendererGraphics(*window_);
  if (!graphics_) {
    // X11 takes pixels as they are; SDL would send them through OpenGL.
    if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    graphics_ = std::make_shared<SoftwareGraphics>(*window_);
  }
  SDL_ShowWindow(window_.get());
}

void Window::SetIcon(const std::string& file) {
  if (const std::optional<Bitmap> icon = graphics_->Decode(file, 1))
    SDL_SetWindowIcon(window_.get(), ViewOf(*icon).get());
}

bool Window::IsMinimized() const {
  return SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

Vec2 Window::ToPixels(int x, int y) const {
  PixelSize units;
  SDL_GetWindowSize(window_.get(), &units.width, &units.height);
  const float density =
      static_cast<float>(graphics_->OutputSize().width) / static_cast<float>(std::max(1, units.width));
  return (Vec2::FromInts(x, y) + Vec2{0.5f, 0.5f}) * density;
}

void Window::Destroy(SDL_Window* window) {
  SDL_DestroyWindow(window);
}

}  // namespace fm
