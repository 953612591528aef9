// Checked references to nodes and components.
#pragma once

#include <concepts>
#include <memory>

#include "engine/core/Base.h"

namespace fm {

// The base of whatever a Handle can point to.
class SceneObject {
 public:
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

 protected:
  SceneObject();
  ~SceneObject();

  // Empties the handles ahead of the destructor, so that nothing reaches a half-destroyed object.
  void Expire();

 private:
  template <class T>
  friend class Handle;
  friend class Node;

  // Made when the first handle is, as most objects never have one.
  const std::shared_ptr<bool>& Alive() const;

  mutable std::shared_ptr<bool> alive_;
};

// Reads as null once its target has been destroyed. Going through an empty handle stops the program.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target_(target), alive_(target ? static_cast<const SceneObject*>(target)->Alive() : nullptr) {}
  Handle(T& target) : Handle(&target) {}
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Handle(const Handle<Derived>& other)
      : Handle(static_cast<T*>(other.Get())) {}

  T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!Get()) Panic("a handle was used after its node was destroyed, or before it was set");
    return *target_;
  }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace fm
