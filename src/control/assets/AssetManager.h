// The packaged resources by folder and name, with caches. A "bundle name" here is only a folder. What was not found
// stays not found for the run.
#pragma once

#include <map>
#include <set>

#include "engine/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Template.h"
#include "framework/KEP.h"

namespace fm {

class AssetManager final : public Component {
 public:
  static constexpr bool useAssetBundle = false;
  static constexpr bool useAsyncLoading = true;
  // The folders of the two loading stages: what the model needs, and what the screen needs.
  static constexpr const char* bundle_names1[] = {"conf", "copy"};
  static constexpr const char* bundle_names2[] = {"prefabs"};

  template <class T>
  using OnLoaded = std::function<void(std::shared_ptr<T> asset)>;

  static std::string PathOf(std::string_view bundle_name, std::string_view name);

  // Not cached.
  template <class T>
  std::shared_ptr<T> Asset(std::string_view bundle_name, std::string_view name) const {
    const std::string path = PathOf(bundle_name, name);
    KEP::Log(KEPLogType::GameAsset, "AssetManager.Asset: Loading {0}", path);
    return Engine::Get().GetResources().Load<T>(path);
  }
  template <class T>
  void Asset(std::string_view bundle_name, std::string_view name, const OnLoaded<T>& on_complete) const {
    on_complete(Asset<T>(bundle_name, name));
  }
  // For Template and Sprite. It calls back within its first step when the asset is at hand.
  template <class T>
  Routine AssetAsync(std::string bundle_name, std::string name, OnLoaded<T> on_complete);

  TemplatePtr LoadPrefab(std::string_view bundle_name, std::string_view name);
  void LoadPrefab(std::string bundle_name, std::string name, OnLoaded<Template> on_complete);
  TemplatePtr LoadPrefabSync(std::string_view prefabs, std::string_view name) { return LoadPrefab(prefabs, name); }
  // Forgets every parsed template, these and the packaged resources' own, for those that are done with building; the
  // next LoadPrefab parses its template again. Those who hold one keep it.
  void ForgetPrefabs();
  // Falls back on the folder's sheet.
  SpritePtr LoadSprite(std::string_view bundle_name, std::string_view name);
  void LoadSprite(std::string bundle_name, std::string name, OnLoaded<Sprite> on_complete);
  SpritePtr LoadSpriteAtlas(std::string_view bundle_name, std::string_view atlas_name, const std::string& sprite_name);

  SpritePtr LoadTexture(std::string_view bundle_name, std::string_view name) const;
  std::shared_ptr<TextAsset> LoadFile(std::string_view bundle_name, std::string_view name) const;
  std::shared_ptr<AudioClip> LoadAudio(std::string_view bundle_name, std::string_view name) const;
  // Makes that language the live one. A missing or broken file is a FatalError.
  void LoadCopy(std::string_view bundle_name, const std::string& lang) const;

  // Everything is packaged with the game, so both stages are over at once and there is no bundle to find.
  void LoadAssetBundlePart1(const Action& on_complete) const { on_complete(); }
  Routine LoadAssetBundlePart2(Action on_complete) const;
  void Bundle(std::string_view name) const;

 private:
  // Of a path, only the kind that was asked for is set.
  using Loaded = std::pair<TemplatePtr, SpritePtr>;

  std::map<std::string, SpritePtr> spriteAtlasCache;
  std::map<std::string, Loaded> prefabCache;
  std::set<std::string, std::less<>> spriteAtlasLoaded;
};

}  // namespace fm
