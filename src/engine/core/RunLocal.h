// Singletons and class-wide state that belong to one run of the engine.
#pragma once

#include <cstddef>
#include <memory>

namespace fm {

namespace detail {
std::size_t NextRunLocalSlot();
void* FindRunLocal(std::size_t slot);
void* KeepRunLocal(std::size_t slot, std::shared_ptr<void> object);
void ReleaseRunLocals();
}  // namespace detail

// The running engine's one T, default-constructed on first use. These objects are destroyed when the run ends: after
// the scene, newest first, and before the platform.
template <class T>
T& RunLocal() {
  static const std::size_t slot = detail::NextRunLocalSlot();
  void* object = detail::FindRunLocal(slot);
  return *static_cast<T*>(object ? object : detail::KeepRunLocal(slot, std::make_shared<T>()));
}

}  // namespace fm
