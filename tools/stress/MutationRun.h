// Feeds the game one damaged input, plays on, and checks that it still saves and starts again.
#pragma once

#include "engine/core/Enum.h"
#include "stress/Findings.h"

namespace fm {

class StartingSaves;

NAMED_ENUM(InputKind, Save, Configuration, Answers, Pushes, Messages);

class MutationRun {
 public:
  // Runs a game on `scratchDir` for a moment, to learn the configuration that it will damage.
  MutationRun(const StartingSaves& saves, const std::string& scratchDir);

  // The seed chooses the kind of input, the starting save and the damage. The game may log errors here.
  Findings Run(const std::string& dataDir, int seed) const;

 private:
  const StartingSaves& saves_;
  // With the packaged tables written out, as a server may send them.
  std::string configuration_;
};

}  // namespace fm
