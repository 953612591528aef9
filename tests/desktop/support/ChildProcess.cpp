/*
 * Starts a program with its three standard streams tied to files in a temporary folder, and builds
 * a private X display on top of that. Files instead of pipes mean that a child cannot stall on
 * output nobody reads, and that the output can be read while it runs or after it ends.
 * VirtualDisplay changes this process's environment, which ChildProcess hands on at the start, so
 * the display must exist before the program that is to use it.
 */
#include "desktop/support/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "desktop/support/LoopbackServer.h"
#include "engine/core/Files.h"
#include "engine/text/Strings.h"
#include "support/TestEngine.h"

// Last, since its macros take common words.
#include <X11/Xlib.h>

namespace fm {

ChildProcess::ChildProcess(std::vector<std::string> command, const std::string& input) {
  Files::Write(folder_.Path() + "/in", input);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, (folder_.Path() + "/in").c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (folder_.Path() + "/out").c_str(), O_WRONLY | O_CREAT, 0600);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (folder_.Path() + "/err").c_str(), O_WRONLY | O_CREAT, 0600);
  // The pointers lead into the strings of `command`, which lives until the spawn is over; the list
  // must end with a null.
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  const int result = posix_spawnp(&id_, arguments[0], &files, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  // posix_spawnp returns its error number directly. The file actions are freed first, so the throw
  // leaks nothing of them.
  if (result != 0) throw FatalError(command[0] + " cannot be started");
}

ChildProcess::~ChildProcess() {
  Signal(SIGKILL);
  Wait();
}

void ChildProcess::Signal(int signal) const {
  // Without this check an id of 0 would send the signal to the test's whole process group.
  if (id_ > 0) kill(id_, signal);
}

int ChildProcess::Wait() {
  int status = 0;
  if (id_ == 0 || !PollUntil([&] { return waitpid(id_, &status, WNOHANG) == id_; })) return -1;
  // Once reaped, the id may pass to another process. Zero makes a later Signal do nothing and a
  // later Wait answer -1.
  id_ = 0;
  // A child ended by SIGKILL, signal 9, gives 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string ChildProcess::Output() const {
  return Files::Read(folder_.Path() + "/out", kReadBackBytes).value_or("");
}

std::string ChildProcess::Errors() const {
  return Files::Read(folder_.Path() + "/err", kReadBackBytes).value_or("");
}

VirtualDisplay::VirtualDisplay()
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1000x24", "-nolisten", "tcp", "-noreset"}) {
  // Xvfb prints its display number once it is ready; the newline shows that the number is
  // complete. "99\n" becomes ":99".
  if (!PollUntil([this] { return server_.Output().ends_with('\n'); })) throw FatalError("Xvfb: " + server_.Errors());
  setenv("DISPLAY", (":" + std::string(Strings::Trim(server_.Output()))).c_str(), true);
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  setenv("FALLOWMERE_MESSAGE_BOX_FILE", (folder_.Path() + "/box").c_str(), true);
}

VirtualDisplay::~VirtualDisplay() {
  unsetenv("FALLOWMERE_MESSAGE_BOX_FILE");
  unsetenv("DISPLAY");
  // Asks politely first, so that Xvfb can remove its lock and socket. If it does not end in time,
  // the destructor of `server_` kills it.
  server_.Signal(SIGTERM);
  server_.Wait();
}

std::string VirtualDisplay::LastMessageBox() const {
  return Files::Read(folder_.Path() + "/box", kReadBackBytes).value_or("");
}

bool VirtualDisplay::ShowsAWindow() const {
  ::Display* display = XOpenDisplay(nullptr);
  if (!display) throw FatalError("the virtual display cannot be opened");
  // A window may go between being listed and being asked about.
  const auto previous = XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
  ::Window root, parent, *children = nullptr;
  unsigned count = 0;
  bool shown = false;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
    for (unsigned i = 0; i < count && !shown; ++i) {
      XWindowAttributes window;
      // When the window has gone the call answers 0, and the unfilled attributes are not read.
      shown = XGetWindowAttributes(display, children[i], &window) && window.map_state == IsViewable;
    }
    XFree(children);
  }
  // The handler belongs to the whole process. Xlib's default one would have ended the test over a
  // vanished window.
  XSetErrorHandler(previous);
  XCloseDisplay(display);
  return shown;
}

}  // namespace fm
