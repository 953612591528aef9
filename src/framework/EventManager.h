// A change event: callbacks that are called in the order of their registration, and are never removed.
#pragma once

#include <vector>

#include "engine/core/Base.h"

namespace fm {

class EventManager {
 public:
  // Not from a callback of this same event.
  void AddListener(Action callback) { handlers.push_back(std::move(callback)); }

  void Invoke() const {
    for (const Action& handler : handlers) handler();
  }

 private:
  std::vector<Action> handlers;
};

}  // namespace fm
