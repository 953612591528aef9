#include "desktop/window/MessageBox.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "desktop/DriverAllocations.h"
#include "desktop/SdlSubsystem.h"
#include "desktop/window/Window.h"
#include "engine/core/Files.h"

namespace fm {
namespace {

bool ShowHere(const std::string& title, const std::string& text) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

// SDL shows the box from a process of its own, which would outlive a game that is ended while the box is up, and keep
// the game's output open. So the box is shown from a child of the game in a process group of its own, which SDL's
// process joins, and the child takes the whole group down when the game goes, however it goes.
[[noreturn]] void ShowAsChildOf(pid_t game, const std::string& title, const std::string& text) {
  setpgid(0, 0);
  struct sigaction ending {};
  ending.sa_handler = [](int) { kill(0, SIGKILL); };
  sigaction(SIGTERM, &ending, nullptr);
  sigset_t terminate;
  sigemptyset(&terminate);
  sigaddset(&terminate, SIGTERM);
  sigprocmask(SIG_UNBLOCK, &terminate, nullptr);
  // The game's end comes as a SIGTERM, which ends the whole group. A game that ended before this line sends none.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (getppid() != game) kill(0, SIGKILL);
  if (const int nowhere = open("/dev/null", O_RDWR); nowhere >= 0) {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(nowhere, stream);
  }
  // Nothing of the game's is to be flushed or destroyed here.
  _exit(ShowHere(title, text) ? 0 : 1);
}

}  // namespace

bool ShowErrorBox(const std::string& title, const std::string& text) {
  DriverAllocations notOurs;
  if (!ChooseVideoDriver()) return false;
  // SDL would turn a signal into a quit event, which the box does not read; the program has nothing left to save.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  const SdlSubsystem video(SDL_INIT_VIDEO);
  if (!video.Started()) return false;
  if (const char* file = std::getenv("FALLOWMERE_MESSAGE_BOX_FILE"); file && *file) {
    return Files::WriteThrough(file, title + "\n" + text + "\n");
  }
  const pid_t game = getpid();
  const pid_t box = fork();
  if (box < 0) return ShowHere(title, text);
  if (box == 0) ShowAsChildOf(game, title, text);
  int status = 0;
  while (waitpid(box, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace fm
