/*
 * Loads assets by a path of folder and name, and keeps templates and sprites in maps so that a
 * repeated request is only a lookup. LoadPrefab and LoadSprite store a null result too, which
 * spares a second search for something absent. Their callback forms run AssetAsync as a routine
 * and keep both kinds in prefabCache, apart from the map that the direct LoadSprite reads. Texts
 * and sounds are loaded afresh at each call.
 */
#include "control/assets/AssetManager.h"

#include <cmath>

#include "engine/platform/Fonts.h"
#include "engine/platform/Platform.h"
#include "engine/text/Strings.h"
#include "model/text/TextUtility.h"
#include "model/text/TranslationData.h"

namespace fm {
namespace {

// A park's numbers grow into new scale words between runs, each with letters that no earlier run may have shown. Told
// every word and letter of every format, the fonts keep them with the digits, and a start after a long absence finds
// them kept.
void ForeseeNumbers() {
  using Formatter = void (*)(double, CurrencyTuple&);
  constexpr Formatter kFormats[] = {TextUtility::CurrencyNilionFormatter, TextUtility::CurrencyThousandsFormatter,
                                    TextUtility::CurrencyAbcFormatter, TextUtility::CurrencyScientificFormatter,
                                    TextUtility::CurrencyNilionAbcFormatter};
  Fonts& fonts = *Engine::Get().GetPlatform().fonts;
  // Every power of a thousand that a double reaches.
  for (double number = 1e3; std::isfinite(number); number *= 1000) {
    // The powers run from 1e3 to about 1e306, as the next multiplication overflows to infinity and
    // ends the loop: 102 numbers, each written in five formats.
    for (const Formatter format : kFormats) {
      CurrencyTuple shown;
      format(number, shown);
      const std::string text = shown.ToString();
      std::u32string characters;
      // NextCharacter moves `position` past the character it returns, which is why the loop has no
      // step of its own.
      for (std::size_t position = 0; position < text.size();) characters += Strings::NextCharacter(text, position);
      fonts.Foresee(characters);
    }
  }
}

}  // namespace

std::string AssetManager::PathOf(std::string_view bundle_name, std::string_view name) {
  return Format("{0}/{1}", bundle_name, name);
}

// The strings and the callback are taken by value because the routine outlives the call that
// started it, and references could dangle across the wait.
template <class T>
Routine AssetManager::AssetAsync(std::string bundle_name, std::string name, OnLoaded<T> on_complete) {
  const std::string key = PathOf(bundle_name, name);
  if (const auto cached = prefabCache.find(key); cached != prefabCache.end()) {
    KEP::Log(KEPLogType::GameAsset, "AssetManager.AssetAsync: Cache/Callback {0}", key);
    on_complete(std::get<std::shared_ptr<T>>(cached->second));
    co_return;
  }

  KEP::Log(KEPLogType::GameAsset, "AssetManager.AssetAsync: Loading {0}", key);
  const auto request = Engine::Get().GetResources().LoadAsync<T>(key);
  while (!request->done) co_await NextFrame{};

  // Stored before the callback runs, so a callback that asks for the same path finds it. The map
  // is searched anew here, since it may have changed during the wait.
  std::get<std::shared_ptr<T>>(prefabCache[key]) = request->asset;
  KEP::Log(KEPLogType::GameAsset, "AssetManager.AssetAsync: Callback {0}", key);
  on_complete(request->asset);
}

// The body is visible in this source alone, so the two kinds that a cache entry can hold are
// instantiated here for callers elsewhere.
template Routine AssetManager::AssetAsync(std::string, std::string, OnLoaded<Template>);
template Routine AssetManager::AssetAsync(std::string, std::string, OnLoaded<Sprite>);

// One try_emplace both looks up and reserves the entry. Only a new entry triggers a load, so a
// stored null is returned as it is.
TemplatePtr AssetManager::LoadPrefab(std::string_view bundle_name, std::string_view name) {
  const auto [entry, isNew] = prefabCache.try_emplace(PathOf(bundle_name, name));
  TemplatePtr& prefab = std::get<TemplatePtr>(entry->second);
  if (isNew) prefab = Asset<Template>(bundle_name, name);
  return prefab;
}

void AssetManager::LoadPrefab(std::string bundle_name, std::string name, OnLoaded<Template> on_complete) {
  StartRoutine(AssetAsync(std::move(bundle_name), std::move(name), std::move(on_complete)));
}

// Only entries that hold a template go; those with just a sprite stay as well.
void AssetManager::ForgetPrefabs() {
  // A path that names no template keeps its entry, and so stays not found.
  std::erase_if(prefabCache, [](const auto& entry) { return entry.second.first != nullptr; });
  Engine::Get().GetResources().UnloadTemplates();
}

// Tries the single asset first, then the sheet named after the folder, which is read at most once.
// For folder `ui` and name `coin`, it tries `ui/coin`, then files each sprite of sheet `ui` under
// `ui/` and its name, which fills the waiting entry if `coin` is among them.
SpritePtr AssetManager::LoadSprite(std::string_view bundle_name, std::string_view name) {
  const auto [entry, isNew] = spriteAtlasCache.try_emplace(PathOf(bundle_name, name));
  if (!isNew) return entry->second;

  entry->second = Asset<Sprite>(bundle_name, name);
  if (!entry->second && spriteAtlasLoaded.emplace(bundle_name).second) {
    for (const SpritePtr& sprite : Engine::Get().GetResources().LoadSheet(bundle_name)) {
      // Adding to a std::map leaves `entry` valid, so the return below sees what this loop stored.
      spriteAtlasCache[PathOf(bundle_name, sprite->Name())] = sprite;
    }
  }
  return entry->second;
}

void AssetManager::LoadSprite(std::string bundle_name, std::string name, OnLoaded<Sprite> on_complete) {
  StartRoutine(AssetAsync(std::move(bundle_name), std::move(name), std::move(on_complete)));
}

// Keys here are bare sprite names, without folder or atlas, so names must differ between atlases:
// a name already cached is returned whichever atlas is asked for. A sprite that the sheet lacks
// leaves no entry, and the next request reads the sheet again.
SpritePtr AssetManager::LoadSpriteAtlas(std::string_view bundle_name, std::string_view atlas_name,
                                        const std::string& sprite_name) {
  const std::string atlas = PathOf(bundle_name, atlas_name);
  KEP::Log(KEPLogType::GameAsset, "AssetManager.LoadSpriteAtlas: Loading {0} | {1}", atlas, sprite_name);
  if (!spriteAtlasCache.contains(sprite_name)) {
    for (const SpritePtr& sprite : Engine::Get().GetResources().LoadSheet(atlas)) {
      spriteAtlasCache[sprite->Name()] = sprite;
    }
  }
  const auto entry = spriteAtlasCache.find(sprite_name);
  return entry != spriteAtlasCache.end() ? entry->second : nullptr;
}

SpritePtr AssetManager::LoadTexture(std::string_view bundle_name, std::string_view name) const {
  return Asset<Sprite>(bundle_name, name);
}

std::shared_ptr<TextAsset> AssetManager::LoadFile(std::string_view bundle_name, std::string_view name) const {
  return Asset<TextAsset>(bundle_name, name);
}

std::shared_ptr<AudioClip> AssetManager::LoadAudio(std::string_view bundle_name, std::string_view name) const {
  return Asset<AudioClip>(bundle_name, name);
}

void AssetManager::LoadCopy(std::string_view bundle_name, const std::string& lang) const {
  const std::string name = "copy" + lang;
  const std::shared_ptr<TextAsset> file = LoadFile(bundle_name, name);
  if (!file) throw FatalError(Format("The text file {0} is missing", PathOf(bundle_name, name)));
  if (!TextUtility::ResetObjFromJson(file->text, TranslationData::X())) {
    throw FatalError(Format("The text file {0} cannot be read", PathOf(bundle_name, name)));
  }
  // Set only after the text has been parsed, so neither failure above changes the current language
  // code.
  TranslationData::CURRENT_LANGUAGE() = lang;
  ForeseeNumbers();
}

Routine AssetManager::LoadAssetBundlePart2(Action on_complete) const {
  // Runs in the routine's first step, with no frame's wait; the co_return below is what makes this
  // function a routine.
  on_complete();
  co_return;
}

void AssetManager::Bundle(std::string_view name) const {
  KEP::Critical("AssetManager.Bundle: name does not exists {0}", name);
}

}  // namespace fm
