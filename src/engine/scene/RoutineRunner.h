// Keeps the running routines, and resumes each when what it waits for has come.
#pragma once

#include <vector>

#include "engine/scene/Routine.h"

namespace fm {

class Node;

class RoutineRunner {
 public:
  enum class Phase { Frame, EndOfFrame };

  RoutineHandle Start(Node& owner, Routine routine);
  void Step(Phase phase);
  void Clear();

 private:
  static void Resume(detail::RoutineState& state);

  std::vector<std::shared_ptr<detail::RoutineState>> running_;
};

}  // namespace fm
