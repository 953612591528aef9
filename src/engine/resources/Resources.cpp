/*
 * Finds files by path under one folder, turns them into assets, and paces both deferred loading
 * and raster memory. The Load specialisations reach the disk through FindFile or ReadFile, which
 * refuse paths that leave the folder, and those for sprites, templates and skeletons keep their
 * results through Cached. Deferred loads from every instance wait in the queue of the packaged
 * resources. BeginFrame must therefore run on that instance each frame, as it alone renews the
 * budget.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <limits>

#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/Clock.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/StyleSheet.h"
#include "engine/resources/Template.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/text/Strings.h"

namespace fm {
namespace {

// A frame's share of loading. The count also spreads the work on a virtual clock, where no time passes in a frame.
constexpr double kLoadSecondsPerFrame = 0.012;
constexpr int kLoadsPerFrame = 32;
// Forty times the largest table or template that the game ships, for those that a bundle brings.
constexpr std::uint64_t kMaxTextBytes = 1 << 20;

// Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is kept. "ui/star"
// gives "star".
std::string Stem(std::string_view path) {
  return std::string(path.substr(path.rfind('/') + 1));
}

// The added slashes let one search catch ".." at the start, in the middle or at the end: "a/.."
// becomes "/a/../". A name such as "a..b" still passes. A null character would end the path early
// in C file functions.
bool StaysInside(std::string_view path) {
  return !path.empty() && !Strings::Contains("/" + std::string(path) + "/", "/../") && path.find('\0') == path.npos;
}

// What was not found is not remembered.
template <class Map, class Loader>
typename Map::mapped_type Cached(Map& cache, std::string_view path, Loader load) {
  if (const auto found = cache.find(path); found != cache.end()) return found->second;
  typename Map::mapped_type asset = load();
  if (asset) cache.emplace(path, asset);
  return asset;
}

}  // namespace

std::shared_ptr<Resources> Resources::OpenBundle(const std::string& folder) {
  return Files::IsFolder(folder) ? std::make_shared<Resources>(folder) : nullptr;
}

Resources::Resources(std::string folder) : folder_(std::move(folder)) {}

Resources::~Resources() = default;

std::optional<std::string> Resources::FindFile(std::string_view path,
                                               std::initializer_list<std::string_view> extensions) const {
  if (!StaysInside(path)) return std::nullopt;
  // The order of the extensions is their precedence: with .svg listed first, it wins over a .png
  // of the same name. Each is appended as it stands, so "/skeleton.json" reaches into a folder and
  // "" takes the path unchanged.
  for (const std::string_view extension : extensions) {
    std::string file = folder_ + "/";
    file.append(path).append(extension);
    if (Files::Exists(file)) return file;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::ReadFile(std::string_view path,
                                               std::initializer_list<std::string_view> extensions) const {
  const std::optional<std::string> file = FindFile(path, extensions);
  return file ? Files::Read(*file, kMaxTextBytes) : std::nullopt;
}

template <>
std::shared_ptr<Sprite> Resources::Load(std::string_view path) {
  return Cached(sprites_, path, [&] {
    const std::optional<std::string> file = FindFile(path, {".svg", ".png", ".jpg"});
    return file ? Sprite::Load(Stem(path), *file) : nullptr;
  });
}

template <>
std::shared_ptr<Template> Resources::Load(std::string_view path) {
  return Cached(templates_, path, [&] {
    const std::optional<std::string> xml = ReadFile(path, {".xml"});
    return xml ? Template::Parse(*xml, std::string(path) + ".xml", *this) : nullptr;
  });
}

template <>
std::shared_ptr<TextAsset> Resources::Load(std::string_view path) {
  // Texts are not cached, so each Load reads the file again and gives the caller its own copy.
  std::optional<std::string> text = ReadFile(path, {".json", ".txt"});
  return text ? std::make_shared<TextAsset>(TextAsset{std::move(*text)}) : nullptr;
}

template <>
std::shared_ptr<AudioClip> Resources::Load(std::string_view path) {
  const std::optional<std::string> file = FindFile(path, {".ogg", ".wav"});
  return file ? Engine::Get().GetPlatform().audio->Load(*file) : nullptr;
}

template <>
std::shared_ptr<SkeletonData> Resources::Load(std::string_view path) {
  return Cached(skeletons_, path, [&] {
    const std::optional<std::string> json = ReadFile(path, {"/skeleton.json"});
    return json ? SkeletonData::Parse(*json, std::string(path) + "/skeleton.json", *this) : nullptr;
  });
}

std::vector<std::shared_ptr<Sprite>> Resources::LoadSheet(std::string_view folder) {
  std::vector<std::shared_ptr<Sprite>> sheet;
  if (!StaysInside(folder)) return sheet;
  const std::string prefix = std::string(folder) + "/";
  for (const std::string& file : Files::List(folder_ + "/" + prefix)) {
    // Load adds the extension itself, so it is cut off here: "01.png" in "walk" is loaded as
    // "walk/01". Names for which no picture is found are skipped.
    if (auto sprite = Load<Sprite>(prefix + file.substr(0, file.rfind('.')))) sheet.push_back(std::move(sprite));
  }
  return sheet;
}

void Resources::Unload(std::string_view path) {
  templates_.erase(std::string(path));
}

void Resources::UnloadTemplates() {
  templates_.clear();
}

const StyleSheet& Resources::Styles() {
  if (styles_) return *styles_;
  Resources& packaged = Engine::Get().GetResources();
  // A bundle starts from a copy of the packaged styles and adds its own on top. The packaged
  // instance must start empty, or it would call itself without end.
  auto styles = this == &packaged ? std::make_unique<StyleSheet>() : std::make_unique<StyleSheet>(packaged.Styles());
  for (const std::string& name : Files::List(folder_ + "/styles")) {
    const std::string file = "styles/" + name;
    // The name already carries its extension, hence the empty one. A file that cannot be read
    // becomes empty text, which Parse rejects.
    if (name.ends_with(".xml")) styles->Add(Element::Parse(ReadFile(file, {""}).value_or(""), file));
  }
  // Stored only after every file has parsed, so an exception leaves no half-filled sheet behind.
  styles_ = std::move(styles);
  return *styles_;
}

bool Resources::HasBudget() const {
  // The first load of a frame is always allowed, so the queue moves on even when single loads
  // outlast the budget. Until then firstLoadAt_ is also left over from an earlier frame.
  if (loadsThisFrame_ == 0) return true;
  return loadsThisFrame_ < kLoadsPerFrame && Engine::Get().GetClock().UtcNow() - firstLoadAt_ < kLoadSecondsPerFrame;
}

void Resources::RunWaitingLoads() {
  while (!waiting_.empty() && HasBudget()) {
    if (loadsThisFrame_++ == 0) firstLoadAt_ = Engine::Get().GetClock().UtcNow();
    // Taken off the queue before it runs, because a load may schedule others and so re-enter this
    // loop; one that throws is not run again either.
    const Action load = std::move(waiting_.front());
    waiting_.pop_front();
    load();
  }
}

void Resources::Schedule(Action load) {
  // The budget is the frame's, so a bundle's loads queue with the packaged ones.
  Resources& packaged = Engine::Get().GetResources();
  packaged.waiting_.push_back(std::move(load));
  // Running the queue, and not the new load directly, keeps the order of requests. With budget
  // left, the load may finish before LoadAsync returns.
  packaged.RunWaitingLoads();
}

void Resources::BeginFrame() {
  loadsThisFrame_ = 0;
  RunWaitingLoads();
}

void Resources::DropRasters() {
  for (const auto& [path, sprite] : sprites_) sprite->DropRasters();
}

// Finds a cut-off frame first and then has each sprite drop what was drawn before it. With rasters
// of 100 pixels drawn in frames 5, 5 and 8 and a limit of 250, the first step brings 300 down to
// 200 and sets the cut-off to 6, so both from frame 5 go and 100 remain.
void Resources::LetGoOfRasters(std::int64_t mostPixels, std::int64_t keptFrom) {
  std::vector<Sprite::RasterUse> uses;
  for (const auto& [path, sprite] : sprites_) sprite->ListRasters(uses);
  std::int64_t held = 0;
  for (const Sprite::RasterUse& use : uses) held += use.pixels;
  if (held <= mostPixels) return;
  std::ranges::sort(uses, {}, &Sprite::RasterUse::drawnIn);
  // Those drawn in the same frame go together.
  std::int64_t before = std::numeric_limits<std::int64_t>::min();
  for (const Sprite::RasterUse& use : uses) {
    if (held <= mostPixels || use.drawnIn >= keptFrom) break;
    held -= use.pixels;
    before = use.drawnIn + 1;
  }
  // Still the starting value when even the oldest raster was drawn in `keptFrom` or later; nothing
  // may go then, though the limit is exceeded.
  if (before == std::numeric_limits<std::int64_t>::min()) return;
  for (const auto& [path, sprite] : sprites_) sprite->DropRastersDrawnBefore(before);
}

}  // namespace fm
