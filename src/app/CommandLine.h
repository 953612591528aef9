// What the game and the driver share as programs: their common options, and how they fail.
#pragma once

#include <functional>

namespace CLI {
class App;
}

namespace fm {

struct GameOptions;

// --data-dir, --size, --settings and --version.
void AddGameOptions(CLI::App& program, GameOptions& options);

// Parses the arguments and runs `body`, whose result is the exit status. A failure is one line on standard error.
int RunProgram(CLI::App& program, int argc, char** argv, const std::function<int()>& body);

}  // namespace fm
