#include <malloc.h>

#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "app/Game.h"

int main(int argc, char** argv) try {
  // Pictures are rasterised on several threads at once, and glibc would give each its own heap, whose freed room no
  // other thread reuses, so that the peak grows with every thread. One heap serves them all: the threads spend their
  // time rasterising, not allocating.
  mallopt(M_ARENA_MAX, 1);
  // A decoded picture lives only until its texture is filled. Left to itself, glibc raises the size from which blocks
  // get a mapping of their own to that of the largest block freed, and from then on such pictures are carved from the
  // heap, in which the holes they leave stay counted. A fixed size keeps every large block in a mapping that is given
  // back when it is freed.
  mallopt(M_MMAP_THRESHOLD, 128 << 10);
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
