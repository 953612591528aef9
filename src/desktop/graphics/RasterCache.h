// Rasterised vector pictures kept on disk between runs, so that a picture is drawn from its file only once for each
// size it is shown at. An entry is found by what the file holds, not by its name: a changed picture, another scale or
// another version of this format never matches an old entry, and one is taken only when its header and pixels hash to
// what it says and its size is the one asked for. Whatever goes wrong here costs only time: an entry that cannot be
// read is drawn again, and one that cannot be written is not kept.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Graphics.h"

namespace fm {

class RasterCache {
 public:
  // Raised whenever the entries' layout or our part of the rasterising changes, so that no older entry is read again.
  static constexpr std::uint32_t kFormatVersion = 2;
  // This format's version together with that of the library that rasterises, which may draw a picture differently.
  static std::uint32_t Version();
  static constexpr std::uint64_t kDefaultBound = 64 << 20;

  // $XDG_CACHE_HOME/fallowmere, or ~/.cache/fallowmere. Empty when neither is set.
  static std::string DefaultFolder();

  // The folder is made when the first entry is written. `bound` is the most that the files in it take up together,
  // whoever wrote them; the entries read least recently go first to make room. No other file is removed, but for the
  // drafts of a run that ended while it wrote them.
  explicit RasterCache(std::string folder, std::uint64_t bound = kDefaultBound);

  struct Key {
    std::uint64_t contentHash = 0;
    std::uint64_t contentSize = 0;
    float scale = 0;
  };
  static Key KeyOf(std::string_view content, float scale);

  // Whether entries are kept at all: not when no folder is known.
  bool Keeps() const { return !folder_.empty(); }

  // All three may be called from several threads at once. Reading an entry renews it.
  std::optional<Bitmap> Find(const Key& key, PixelSize size) const;
  // Writes the entry's pixels into the texture a band of rows at a time, so that no copy of the whole picture is
  // held. False when there is no sound entry of that size; what was written before a fault showed stays.
  bool Fill(const Key& key, PixelSize size, Texture& texture) const;
  void Store(const Key& key, const Bitmap& bitmap);

 private:
  std::string PathOf(const Key& key) const;
  // Hands the entry's pixels to `take` in bands of at most `bandBytes`, each with the row that it starts at, and
  // answers whether the entry was sound and of `size`.
  bool Read(const Key& key, PixelSize size, std::size_t bandBytes, const std::function<void(int, Bitmap&)>& take) const;
  // Removes the entries read least recently until `incoming` more bytes fit within the bound. False when they never
  // could. The first call counts the folder, and removes what a run that was killed while writing left in it.
  bool MakeRoom(std::uint64_t incoming);

  std::string folder_;
  std::uint64_t bound_;
  std::mutex mutex_;
  // What the folder's files take up, once it has been counted.
  std::optional<std::uint64_t> used_;
};

}  // namespace fm
