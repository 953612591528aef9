#include "desktop/window/MessageBox.h"

#include <SDL.h>

#include <cstdlib>

#include "desktop/DriverAllocations.h"
#include "desktop/SdlSubsystem.h"
#include "desktop/window/Window.h"
#include "engine/core/Files.h"

namespace fm {

bool ShowErrorBox(const std::string& title, const std::string& text) {
  DriverAllocations notOurs;
  if (!ChooseVideoDriver()) return false;
  // SDL would turn a signal into a quit event, which the box does not read; the program has nothing left to save.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  const SdlSubsystem video(SDL_INIT_VIDEO);
  if (!video.Started()) return false;
  if (const char* file = std::getenv("FALLOWMERE_MESSAGE_BOX_FILE"); file && *file) {
    return Files::Write(file, title + "\n" + text + "\n");
  }
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace fm
