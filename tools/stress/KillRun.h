// Kills a game that does nothing but save and buy, over and over, and audits what each kill leaves on disk.
#pragma once

#include "stress/Findings.h"

namespace fm {

// Each victim is a process of its own, and starts on what the last kill left in `dataDir`. No level that was saved may
// be missing, and the crystals must be those of exactly the sales in the store's ledger.
Findings RunKills(const std::string& dataDir, int seed, int kills);

}  // namespace fm
