// A program with a window, started on the present display and watched from outside: it does not know of the watcher.
#pragma once

#include <functional>

#include "desktop/support/ChildProcess.h"
#include "engine/platform/Graphics.h"

namespace fm {

class WatchedProgram {
 public:
  // `picture` is what the window is to show. Returns as soon as its last rows do; a FatalError when they never do.
  WatchedProgram(std::vector<std::string> command, const Bitmap& picture);
  ~WatchedProgram();

  // From before the process was started until the picture showed.
  double SecondsToPicture() const { return secondsToPicture_; }
  // The most that has been resident so far.
  double PeakMebibytes() const;
  // The share of one core, in percent, that all its threads take over the next seconds.
  double CoreShare(double seconds) const;

  // Turns the wheel upward over the window's middle.
  void ScrollUp(int notches) const;
  // Unmaps the window, which is what a window manager does to minimise one.
  void Minimise() const;

 private:
  class Screen;

  std::unique_ptr<Screen> screen_;
  std::optional<ChildProcess> process_;
  double secondsToPicture_ = 0;
};

}  // namespace fm
