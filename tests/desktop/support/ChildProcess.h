// Another program, run for a test. It is killed if it is still running when this goes.
#pragma once

#include <string>
#include <vector>

#include "support/TestEngine.h"

namespace fm {

class ChildProcess {
 public:
  // Runs `command` with `input` as its standard input. Begin the command with "env" to change its environment.
  explicit ChildProcess(std::vector<std::string> command, const std::string& input = "");
  ~ChildProcess();

  int Id() const { return id_; }
  void Signal(int signal) const;
  // The exit status, or 128 plus the signal that ended it; -1 when it does not end.
  int Wait();
  // What it has printed so far.
  std::string Output() const;
  std::string Errors() const;

 private:
  TempFolder folder_;
  int id_ = 0;
};

// An X server of the test's own. DISPLAY names it for as long as it lives. A message box that the game would open on it
// is kept in a file instead, since nobody is there to close it.
class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();

  // The title and text of the last box; empty when there was none.
  std::string LastMessageBox() const;
  // Whether a window is up on it, whoever drew it and whether or not it has a name or a class that a search can match.
  bool ShowsAWindow() const;

 private:
  TempFolder folder_;
  ChildProcess server_;
};

}  // namespace fm
