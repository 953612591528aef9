// Resources by path: files under one folder, named without their extension. The packaged resources are one such
// folder (Engine::GetResources), and a bundle is another.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Base.h"

namespace fm {

class AudioClip;
class Sprite;
class StyleSheet;
class Template;
struct SkeletonData;

// The content of a .json or .txt file.
struct TextAsset {
  std::string text;
};

template <class T>
struct ResourceRequest {
  bool done = false;
  // None when there is no such resource.
  std::shared_ptr<T> asset;
};

class Resources : public std::enable_shared_from_this<Resources> {
 public:
  // None when there is no such folder. What a bundle's templates cannot find in it, they take from the packaged
  // resources.
  static std::shared_ptr<Resources> OpenBundle(const std::string& folder);

  explicit Resources(std::string folder);
  ~Resources();

  // T is Sprite (.svg, .png, .jpg), Template (.xml), TextAsset (.json, .txt), AudioClip (.ogg, .wav) or SkeletonData
  // (a folder with skeleton.json). None when there is no such resource, or the path would leave the folder. Sprites,
  // templates and skeletons are loaded once and shared. A template or skeleton with a mistake is a FatalError.
  template <class T>
  std::shared_ptr<T> Load(std::string_view path);

  // Loads at once while this frame's time budget lasts, and otherwise in a later frame.
  template <class T>
  std::shared_ptr<const ResourceRequest<T>> LoadAsync(std::string path) {
    auto request = std::make_shared<ResourceRequest<T>>();
    Schedule([home = weak_from_this(), request, path = std::move(path)] {
      const std::shared_ptr<Resources> resources = home.lock();
      *request = {true, resources ? resources->template Load<T>(path) : nullptr};
    });
    return request;
  }

  // Every picture directly in a folder, by name.
  std::vector<std::shared_ptr<Sprite>> LoadSheet(std::string_view folder);
  // The file behind a resource, for what is streamed and not loaded.
  std::optional<std::string> FindFile(std::string_view path, std::initializer_list<std::string_view> extensions) const;
  std::optional<std::string> ReadFile(std::string_view path, std::initializer_list<std::string_view> extensions) const;
  // Forgets a cached template; those who hold it keep it.
  void Unload(std::string_view path);
  // The same for every template: the next Load parses it again.
  void UnloadTemplates();

  // The shared styles: every file of the folder "styles".
  const StyleSheet& Styles();

  void BeginFrame();
  void DropRasters();
  // While the vector pictures' rasters hold more than `mostPixels`, frees those that have gone undrawn longest, but
  // none that a frame from `keptFrom` on has drawn. They are made again when they are next drawn.
  void LetGoOfRasters(std::int64_t mostPixels, std::int64_t keptFrom);

 private:
  template <class T>
  using Cache = std::map<std::string, std::shared_ptr<T>, std::less<>>;

  void Schedule(Action load);
  void RunWaitingLoads();
  bool HasBudget() const;

  std::string folder_;
  Cache<Sprite> sprites_;
  Cache<Template> templates_;
  Cache<SkeletonData> skeletons_;
  std::unique_ptr<StyleSheet> styles_;
  std::deque<Action> waiting_;
  int loadsThisFrame_ = 0;
  double firstLoadAt_ = 0;
};

template <>
std::shared_ptr<Sprite> Resources::Load(std::string_view path);
template <>
std::shared_ptr<Template> Resources::Load(std::string_view path);
template <>
std::shared_ptr<TextAsset> Resources::Load(std::string_view path);
template <>
std::shared_ptr<AudioClip> Resources::Load(std::string_view path);
template <>
std::shared_ptr<SkeletonData> Resources::Load(std::string_view path);

}  // namespace fm
