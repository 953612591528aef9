/*
 * Loads a template on its first request and keeps it under the path as the caller wrote it, while
 * the engine's resources know it by the prefixed path.
 */
#include "framework/assets/PrefabManager.h"

#include "engine/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

namespace fm {

namespace {

std::string ResourcePath(std::string_view path) {
  return "Prefab/" + std::string(path);
}

}  // namespace

void PrefabManager::LoadPrefab(std::string_view path) {
  if (prefabList.Contains(path)) return;
  // A failed load is not remembered, so the next request for the path tries again.
  if (TemplatePtr prefab = Engine::Get().GetResources().Load<Template>(ResourcePath(path))) {
    prefabList[std::string(path)] = std::move(prefab);
  }
}

bool PrefabManager::HasPrefab(std::string_view path) {
  LoadPrefab(path);
  return prefabList.Contains(path);
}

TemplatePtr PrefabManager::GetPrefab(std::string_view path) {
  LoadPrefab(path);
  const TemplatePtr* prefab = prefabList.Find(path);
  if (!prefab) throw FatalError("there is no template " + ResourcePath(path));
  return *prefab;
}

Node& PrefabManager::GetClone(std::string_view path, Node* parent, std::string_view name) {
  Node& clone = GetPrefab(path)->Instantiate(parent);
  if (!name.empty()) clone.SetName(std::string(name));
  return clone;
}

bool PrefabManager::RemovePrefab(std::string_view path) {
  // A path that is not cached here leaves the engine's resources alone.
  if (!prefabList.Erase(path)) return false;
  Engine::Get().GetResources().Unload(ResourcePath(path));
  return true;
}

void PrefabManager::RemoveAll() {
  // Goes before the clear, since the list is the only record here of what to unload.
  for (const auto& [path, prefab] : prefabList) Engine::Get().GetResources().Unload(ResourcePath(path));
  prefabList.clear();
}

}  // namespace fm
