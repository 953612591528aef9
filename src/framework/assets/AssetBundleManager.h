// Loaded asset bundles by name. A bundle is a folder of resources.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Routine.h"

namespace fm {

class Resources;
class Sprite;
class Template;

class AssetBundleManager {
 public:
  void Init() { bundleList.clear(); }

  // False when there is no bundle at `path`, or the name is taken.
  bool LoadBundle(const std::string& name, const std::string& path);
  Routine LoadBundleAsync(std::string name, std::string path);
  bool IsAssetLoaded(std::string_view name) const { return bundleList.Contains(name); }
  // What was loaded from it stays valid for those who hold it; `unloadLoadedObjects` frees its pictures' textures.
  bool UnloadBundle(std::string_view name, bool unloadLoadedObjects);

  // None for an unknown bundle or asset.
  std::shared_ptr<Template> GetPrefab(std::string_view bundleName, std::string_view assetName) const;
  std::shared_ptr<Sprite> GetSprite(std::string_view bundleName, std::string_view assetName) const;
  std::vector<std::shared_ptr<Sprite>> GetSprites(std::string_view bundleName, std::string_view assetName) const;
  std::optional<std::string> GetText(std::string_view bundleName, std::string_view assetName) const;

 private:
  template <class T>
  std::shared_ptr<T> Load(std::string_view bundleName, std::string_view assetName) const;

  OrderedMap<std::string, std::shared_ptr<Resources>> bundleList;
};

}  // namespace fm
