// What the game and the driver share as programs: their common options, and how they fail.
#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace CLI {
class App;
}

namespace fm {

struct GameOptions;

// --data-dir, --size, --settings and --version.
void AddGameOptions(CLI::App& program, GameOptions& options);

// Parses the arguments and runs `body`, whose result is the exit status. Bad arguments are one line on standard error.
int RunProgram(CLI::App& program, int argc, char** argv, const std::function<int()>& body);

// For whatever reaches `main`: says it in one line on standard error, and answers the exit status.
int ReportFailure(std::string_view programName, const std::exception& error);
// The same, and for a player who started the game from a menu and sees no terminal, in a message box too whenever a
// display can be opened. The box waits to be closed.
int ReportFailureToPlayer(std::string_view programName, std::string_view title, const std::exception& error);

}  // namespace fm
