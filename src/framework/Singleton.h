// Bases for classes that have one instance in each run of the engine, made on first use.
#pragma once

#include "engine/core/RunLocal.h"
#include "engine/scene/Node.h"

namespace fm {

template <class T>
class Singleton {
 public:
  static T& Instance() { return RunLocal<T>(); }
};

// A component on a top-level node of its own, which is named T::kTypeName. Once that node has been destroyed, the next
// use makes another.
template <class T>
class SingletonBehaviour : public Component {
 public:
  static T& Instance() {
    Handle<T>& instance = RunLocal<Slot>().instance;
    if (!instance) {
      // Known before it wakes, so that its OnAwake may use Instance.
      instance = Node::Create(T::kTypeName).template AttachComponent<T>();
      static_cast<Component&>(*instance).OnAwake();
    }
    return *instance;
  }

 private:
  struct Slot {
    Handle<T> instance;
  };
};

// For those that must last the whole run. The engine never swaps its scene, so that takes nothing more.
template <class T>
class PersistentSingletonBehaviour : public SingletonBehaviour<T> {};

}  // namespace fm
