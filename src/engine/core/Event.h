// A widget's list of listeners.
#pragma once

#include <functional>
#include <vector>

namespace fm {

template <class... Args>
class Event {
 public:
  void AddListener(std::function<void(Args...)> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }

  // Calls those that listened when it began, since a listener often rebinds the very button that called it.
  void Invoke(Args... args) const {
    const auto listeners = listeners_;
    for (const auto& listener : listeners) listener(args...);
  }

 private:
  std::vector<std::function<void(Args...)>> listeners_;
};

}  // namespace fm
