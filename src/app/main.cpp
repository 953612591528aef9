#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "app/Game.h"

int main(int argc, char** argv) {
  CLI::App program("Fallowmere, an idle animal-park game.", "fallowmere");
  fm::GameOptions options;
  fm::AddGameOptions(program, options);
  return fm::RunProgram(program, argc, argv, [&options] {
    fm::Game(options).Play();
    return 0;
  });
}
