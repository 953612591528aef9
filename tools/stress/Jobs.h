// Runs numbered cases side by side, each in a process of its own, so that a crash or a hang is one more finding.
#pragma once

#include <functional>

#include "engine/core/Base.h"
#include "stress/Findings.h"

namespace fm {

// A case's number is its seed. `folder` is an empty one of its own.
using StressCase = std::function<Findings(int number, const std::string& folder)>;

struct JobOptions {
  int first = 1;
  int count = 1;
  int jobs = 4;
  // A case that takes longer counts as hung.
  unsigned secondsEach = 60;
};

// Prints each fault as it is found. The folders are made under `scratch`, and removed again.
Findings RunJobs(const JobOptions& options, const std::string& scratch, const StressCase& run);

// Starts a copy of this process that ends when `work` returns, and answers its id. No game may be running.
int StartProcess(const Action& work);

}  // namespace fm
