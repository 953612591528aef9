#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "app/Game.h"

int main(int argc, char** argv) try {
  CLI::App program("Fallowmere, an idle animal-park game.", "fallowmere");
  fm::GameOptions options;
  fm::AddGameOptions(program, options);
  return fm::RunProgram(program, argc, argv, [&options] {
    fm::Game(options).Play();
    return 0;
  });
} catch (const std::exception& error) {
  return fm::ReportFailureToPlayer("fallowmere", "Fallowmere cannot go on", error);
}
