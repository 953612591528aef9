/*
 * Keeps opened bundles under names and hands out their assets. The getters find the bundle by name
 * first and then ask its Resources for the asset, so an unknown bundle gives an empty result and
 * no error. Nothing here caches single assets.
 */
#include "framework/assets/AssetBundleManager.h"

#include "engine/resources/Resources.h"

namespace fm {

bool AssetBundleManager::LoadBundle(const std::string& name, const std::string& path) {
  std::shared_ptr<Resources> bundle = Resources::OpenBundle(path);
  // A bundle that did not open is never listed, so the other methods dereference an entry after
  // testing only the lookup.
  return bundle && bundleList.TryAdd(name, std::move(bundle));
}

// The strings are taken by value, because the routine still needs them after its wait.
Routine AssetBundleManager::LoadBundleAsync(std::string name, std::string path) {
  // Opening reads no asset yet, so there is no work to spread over more frames than this.
  co_await NextFrame{};
  LoadBundle(name, path);
}

bool AssetBundleManager::UnloadBundle(std::string_view name, bool unloadLoadedObjects) {
  const std::shared_ptr<Resources>* bundle = bundleList.Find(name);
  // Must come before the erase, which removes the entry that `bundle` points to.
  if (bundle && unloadLoadedObjects) (*bundle)->DropRasters();
  return bundleList.Erase(name);
}

template <class T>
std::shared_ptr<T> AssetBundleManager::Load(std::string_view bundleName, std::string_view assetName) const {
  const std::shared_ptr<Resources>* bundle = bundleList.Find(bundleName);
  return bundle ? (*bundle)->Load<T>(assetName) : nullptr;
}

std::shared_ptr<Template> AssetBundleManager::GetPrefab(std::string_view bundleName, std::string_view assetName) const {
  return Load<Template>(bundleName, assetName);
}

std::shared_ptr<Sprite> AssetBundleManager::GetSprite(std::string_view bundleName, std::string_view assetName) const {
  return Load<Sprite>(bundleName, assetName);
}

std::vector<std::shared_ptr<Sprite>> AssetBundleManager::GetSprites(std::string_view bundleName,
                                                                    std::string_view assetName) const {
  const std::shared_ptr<Resources>* bundle = bundleList.Find(bundleName);
  if (!bundle) return {};
  return (*bundle)->LoadSheet(assetName);
}

std::optional<std::string> AssetBundleManager::GetText(std::string_view bundleName, std::string_view assetName) const {
  const std::shared_ptr<TextAsset> asset = Load<TextAsset>(bundleName, assetName);
  // An asset with an empty text still gives a text; only a missing one gives nullopt.
  return asset ? std::optional(asset->text) : std::nullopt;
}

}  // namespace fm
