#include "desktop/SdlSubsystem.h"

#include <SDL.h>
#include <dlfcn.h>

namespace fm {
namespace {

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

bool Start(std::uint32_t flag) {
  // Without a sound card ALSA, which SDL brings in, prints a screenful of complaints.
  if (void* setHandler = flag == SDL_INIT_AUDIO ? dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler") : nullptr) {
    reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
  }
  return SDL_InitSubSystem(flag) == 0;
}

}  // namespace

SdlSubsystem::SdlSubsystem(std::uint32_t flag) : flag_(flag), started_(Start(flag)) {}

SdlSubsystem::~SdlSubsystem() {
  if (started_) SDL_QuitSubSystem(flag_);
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

}  // namespace fm
