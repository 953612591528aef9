// Copies of one template, held by their component T. An inactive copy is free to be used again.
#pragma once

#include "engine/resources/Template.h"
#include "engine/text/Format.h"

namespace fm {

template <class T>
class ObjectPool {
 public:
  void Init(std::string ObjectName, TemplatePtr Original, Node* Parent, int InitialCount) {
    list.clear();
    objectName = std::move(ObjectName);
    original = std::move(Original);
    parent = Parent;
    for (int i = 0; i < InitialCount; ++i) AddNewObject();
  }

  // A free copy, which the caller activates. None when the template has no T.
  T* GetNewObject() {
    if (GetAvailableObject() < 0) AddNewObject();
    const int index = GetAvailableObject();
    return index < 0 ? nullptr : list[static_cast<std::size_t>(index)].Get();
  }

  // The index of the first free copy, or -1.
  int GetAvailableObject() const {
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i] && !list[i]->GetNode().ActiveSelf()) return static_cast<int>(i);
    }
    return -1;
  }

  void AddNewObject() {
    Node& clone = original->Instantiate(parent);
    clone.SetName(Format("{0} {1}", objectName, list.size()));
    clone.SetActive(false);
    if (T* component = clone.GetComponent<T>()) {
      list.emplace_back(component);
    } else {
      clone.Destroy();
    }
  }

  void Iterate(const std::function<void(T&)>& Method, bool ActiveOnly) const {
    for (const Handle<T>& object : ToArray()) {
      if (object && (!ActiveOnly || object->GetNode().ActiveSelf())) Method(*object);
    }
  }

  void KillAll() {
    Iterate([](T& object) { object.GetNode().SetActive(false); }, true);
  }

  int CountActiveObject() const {
    int count = 0;
    Iterate([&count](T&) { ++count; }, true);
    return count;
  }

  void DestroyAll() {
    for (; !list.empty(); list.pop_back()) {
      if (list.back()) list.back()->GetNode().Destroy();
    }
  }

  std::vector<Handle<T>> ToArray() const { return list; }

 private:
  std::vector<Handle<T>> list;
  std::string objectName;
  TemplatePtr original;
  Handle<Node> parent;
};

}  // namespace fm
