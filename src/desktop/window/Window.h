// The game's window. It draws with the graphics card, or in software where there is none; the environment variable
// SDL_RENDER_DRIVER ("software", "opengl") overrides that choice.
#pragma once

#include "desktop/Owned.h"
#include "desktop/SdlSubsystem.h"
#include "desktop/graphics/DesktopGraphics.h"

struct SDL_Window;

namespace fm {

// Points SDL at the display that the environment names. False when it names none.
bool ChooseVideoDriver();

class Window {
 public:
  // Without a size it takes the largest phone shape that fits the display. A FatalError when there is no display.
  Window(const std::string& title, std::optional<PixelSize> size);

  // Must not outlive the window.
  const std::shared_ptr<DesktopGraphics>& GetGraphics() const { return graphics_; }
  void SetIcon(const std::string& file);
  bool IsMinimized() const;
  // From the units of mouse events, which on a dense display are larger than pixels.
  Vec2 ToPixels(int x, int y) const;

 private:
  static void Destroy(SDL_Window* window);

  std::optional<SdlSubsystem> system_;
  Owned<SDL_Window, Destroy> window_;
  std::shared_ptr<DesktopGraphics> graphics_;
};

}  // namespace fm
