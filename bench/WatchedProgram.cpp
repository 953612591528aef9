/*
 * Starts a program and measures it through the X server, /proc and its CPU clock. The constructor
 * waits for an empty screen, starts the process and polls the window's pixels until the expected
 * picture shows; the other methods then act on that process and window. Screen looks the window up
 * afresh at each call, so no handle is kept that could go stale.
 */
#include "bench/WatchedProgram.h"

#include <chrono>
#include <csignal>
#include <thread>

#include "bench/Timing.h"
#include "desktop/support/LoopbackServer.h"
#include "engine/core/Files.h"
#include "engine/text/Format.h"

// Last, since its macros take common words.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace fm {

// A connection to the X server, on which only one window is open at a time.
class WatchedProgram::Screen {
 public:
  // The error handler applies to the whole process. Xlib's default one would end the benchmark at
  // the first failed request, while this one lets the call return its failure.
  Screen() : display_(XOpenDisplay(nullptr)) {
    if (!display_) throw FatalError("the display cannot be opened");
    // A window may go between being listed and being asked about.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  }
  ~Screen() { XCloseDisplay(display_); }

  ::Window ShownWindow() const {
    ::Window root, parent, *children, shown = 0;
    // Children are listed from the bottom of the stack to the top, so the last viewable one is the
    // topmost. The result is 0 when none is viewable, which the callers test for.
    unsigned count = 0;
    XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count);
    for (unsigned i = 0; i < count; ++i) {
      XWindowAttributes window;
      if (XGetWindowAttributes(display_, children[i], &window) && window.map_state == IsViewable) shown = children[i];
    }
    XFree(children);
    return shown;
  }

  // The picture must be at least 24 rows high and as large as the window, since its own height
  // decides where the rows are read. A window too small for the area yields no image, and so
  // false.
  bool ShowsLastRowsOf(const Bitmap& picture) const {
    constexpr int kRows = 24;
    // The two renderers round a little differently.
    constexpr int kTolerance = 8;
    const ::Window window = ShownWindow();
    const int top = picture.height - kRows;
    XImage* image = window ? XGetImage(display_, window, 0, top, picture.width, kRows, AllPlanes, ZPixmap) : nullptr;
    if (!image) return false;
    int alike = 0;
    for (int pixel = 0; pixel < picture.width * kRows; ++pixel) {
      // Pixels are counted row by row: at a width of 750, pixel 751 is column 1 of the second row.
      const auto shown = static_cast<int>(XGetPixel(image, pixel % picture.width, pixel / picture.width));
      const std::uint8_t* wanted = &picture.pixels[static_cast<std::size_t>(top * picture.width + pixel) * 4];
      const auto near = [&](int channel) {
        // Channels 0, 1 and 2 are shifted by 16, 8 and 0 bits, which matches red, green and blue
        // in the picture's four bytes per pixel. The fourth byte is not compared.
        return std::abs((shown >> (16 - 8 * channel) & 255) - wanted[channel]) <= kTolerance;
      };
      alike += near(0) && near(1) && near(2);
    }
    XDestroyImage(image);
    // At a width of 750, 17100 of the 18000 pixels must match.
    return alike >= picture.width * kRows * 0.95;
  }

  void Unmap() const {
    XUnmapWindow(display_, ShownWindow());
    // Xlib buffers its requests. Without this the unmapping might not have reached the server when
    // the caller starts to measure.
    XSync(display_, False);
  }

 private:
  Display* display_;
};

WatchedProgram::WatchedProgram(std::vector<std::string> command, const Bitmap& picture)
    : screen_(std::make_unique<Screen>()) {
  // A window left from an earlier program would otherwise be taken for this one's.
  if (!PollUntil([this] { return !screen_->ShownWindow(); })) throw FatalError("another window is open");
  secondsToPicture_ = Time(kWallClock, [&] {
    // Started inside the timed work, so that creating the process counts too.
    process_.emplace(command);
    if (!PollUntil([&] { return screen_->ShowsLastRowsOf(picture); })) {
      throw FatalError(Format("{0} does not show what is expected. {1}", command[0], process_->Errors()));
    }
  });
}

// Defined here, where Screen is complete, as its unique_ptr needs to delete it. The process member
// is destroyed before the screen.
WatchedProgram::~WatchedProgram() = default;

double WatchedProgram::PeakMebibytes() const {
  constexpr std::string_view kField = "VmHWM:";
  // A process that has ended but is not yet reaped still has a status, though without memory
  // fields. An unreadable status becomes empty text and ends in the same error.
  const std::string status = Files::Read(Format("/proc/{0}/status", process_->Id()), 64 << 10).value_or("");
  const std::size_t field = status.find(kField);
  if (field == std::string::npos) throw FatalError("the program has ended. " + process_->Errors());
  // The kernel gives the value in kB, and stod skips the blanks before it and stops at the unit:
  // 204800 kB gives 200.
  return std::stod(status.substr(field + kField.size())) / 1024;
}

double WatchedProgram::CoreShare(double seconds) const {
  clockid_t clock;
  if (clock_getcpuclockid(process_->Id(), &clock) != 0) throw FatalError("the program's clock cannot be read");
  // The clock advances by the CPU time of all the program's threads while this thread sleeps. Half
  // a second of it over 2 seconds gives 25, and two busy threads can give 200.
  return 100 * Time(clock, [&] { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }) / seconds;
}

// Button 4 is the wheel's upward notch in X11. The clicks come 30 ms apart and the call waits for
// xdotool to finish, so many notches take noticeable time.
void WatchedProgram::ScrollUp(int notches) const {
  ChildProcess xdotool({"xdotool", "mousemove", "--window", ToText(screen_->ShownWindow()), "--polar", "0", "0",
                        "click", "--repeat", ToText(notches), "--delay", "30", "4"});
  if (xdotool.Wait() != 0) throw FatalError("xdotool: " + xdotool.Errors());
}

void WatchedProgram::Minimise() const {
  screen_->Unmap();
}

}  // namespace fm
