// A cache of the templates below "Prefab/", and copies of them.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/OrderedMap.h"

namespace fm {

class Node;
class Template;

class PrefabManager {
 public:
  void Init() { prefabList.clear(); }

  // Passes over a path that has no template.
  void LoadPrefab(std::string_view path);
  bool HasPrefab(std::string_view path);
  // For these two, a path that has no template is a FatalError.
  std::shared_ptr<Template> GetPrefab(std::string_view path);
  // With an empty name, the copy keeps the template's.
  Node& GetClone(std::string_view path, Node* parent, std::string_view name = {});

  // False when it was not cached.
  bool RemovePrefab(std::string_view path);
  void RemoveAll();

 private:
  OrderedMap<std::string, std::shared_ptr<Template>> prefabList;
};

}  // namespace fm
