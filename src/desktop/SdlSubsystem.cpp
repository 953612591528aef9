#include "desktop/SdlSubsystem.h"

#include <SDL.h>

namespace fm {

SdlSubsystem::SdlSubsystem(std::uint32_t flag) : flag_(flag), started_(SDL_InitSubSystem(flag) == 0) {}

SdlSubsystem::~SdlSubsystem() {
  if (started_) SDL_QuitSubSystem(flag_);
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

}  // namespace fm
