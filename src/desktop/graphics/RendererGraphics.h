// Drawing on the graphics card, through SDL's renderer.
#pragma once

#include "desktop/graphics/DesktopGraphics.h"

struct SDL_Window;

namespace fm {

// None when no accelerated renderer can be had for the window, which must outlive the result.
std::unique_ptr<DesktopGraphics> CreateRendererGraphics(SDL_Window& window);

}  // namespace fm
