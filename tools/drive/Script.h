// Runs the driver's commands from a text, one to a line.
#pragma once

#include <iosfwd>

namespace fm {

class Driver;

enum class ScriptEnd { Finished, Failed, KillRequested };

// Stops at the first command that fails, whose line number and reason go to `errors`, and at "kill". The game is left
// running either way: ending it is the caller's.
ScriptEnd RunScript(Driver& driver, std::istream& script, std::ostream& output, std::ostream& errors);

}  // namespace fm
