#include "desktop/graphics/RasterCache.h"

#include <SDL_image.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <utility>
#include <vector>

#include "desktop/graphics/ByteHash.h"
#include "desktop/graphics/DesktopGraphics.h"
#include "engine/core/Files.h"

namespace fm {
namespace {

namespace fs = std::filesystem;

constexpr char kMagic[4] = {'F', 'M', 'R', 'C'};
constexpr const char* kExtension = ".raster";

// What stands before the pixels, which are followed by the hash of both.
struct Header {
  char magic[4];
  std::uint32_t version;
  std::uint64_t contentHash;
  std::uint64_t contentSize;
  std::uint32_t scaleBits;
  std::int32_t width;
  std::int32_t height;
  std::uint32_t reserved;
};
static_assert(sizeof(Header) == 40);

constexpr std::uint64_t EntrySize(std::size_t pixelBytes) {
  return sizeof(Header) + pixelBytes + sizeof(std::uint64_t);
}

constexpr std::uint64_t kLargestEntry = EntrySize(std::size_t{4} * kMaxPixelSide * kMaxPixelSide);

bool AllDigits(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// An entry's name, as PathOf gives it: `<16 lowercase hexadecimal digits>.raster`. Only these, and drafts, are ever
// removed: the player may keep other files here, whatever their names.
constexpr std::size_t kHashDigits = 16;
constexpr std::size_t kEntryNameSize = kHashDigits + std::char_traits<char>::length(kExtension);
bool IsEntryName(std::string_view name) {
  return name.size() == kEntryNameSize && name.substr(kHashDigits) == kExtension &&
         std::ranges::all_of(name.substr(0, kHashDigits),
                             [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Drafts may also stand under the name of an entry or of the glyph file followed by their writer's pid and a number:
// `<16 hexadecimal digits>.raster.<pid>.<n>` and `glyphs.kept.<pid>.<n>`. The writer of such a name; none for any
// other, so that no file of the player's is taken for one.
std::optional<std::int64_t> SuffixedDraftWriter(std::string_view name) {
  constexpr std::string_view kGlyphFile = "glyphs.kept";
  const std::size_t stem = IsEntryName(name.substr(0, kEntryNameSize)) ? kEntryNameSize
                           : name.starts_with(kGlyphFile)              ? kGlyphFile.size()
                                                                       : 0;
  if (stem == 0 || name.size() <= stem + 1 || name[stem] != '.') return std::nullopt;
  const std::string_view numbers = name.substr(stem + 1);
  const std::size_t dot = numbers.find('.');
  if (dot == std::string_view::npos || !AllDigits(numbers.substr(0, dot)) || !AllDigits(numbers.substr(dot + 1)) ||
      dot > 18) {
    return std::nullopt;
  }
  return std::stoll(std::string(numbers.substr(0, dot)));
}

// A run that is killed while it writes a file of the folder leaves its draft behind, which is left alone while that run
// may still finish it. Nothing else is taken for one, whatever its name: the player's own files may be kept here too.
bool IsLeftBehind(std::string_view name, fs::file_time_type written) {
  std::optional<std::int64_t> writer = Files::DraftWriter(name);
  if (!writer) writer = SuffixedDraftWriter(name);
  return writer && Files::IsAbandoned(*writer, std::chrono::duration_cast<std::chrono::seconds>(
                                                   fs::file_time_type::clock::now() - written));
}

}  // namespace

std::uint32_t RasterCache::Version() {
  const SDL_version* library = IMG_Linked_Version();
  return kFormatVersion << 24 | std::uint32_t{library->major} << 16 | std::uint32_t{library->minor} << 8 |
         library->patch;
}

std::string RasterCache::DefaultFolder() {
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) return std::string(cache) + "/fallowmere";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.cache/fallowmere";
  return "";
}

RasterCache::RasterCache(std::string folder, std::uint64_t bound) : folder_(std::move(folder)), bound_(bound) {}

RasterCache::Key RasterCache::KeyOf(std::string_view content, float scale) {
  return {HashBytes(content.data(), content.size()), content.size(), scale};
}

std::string RasterCache::PathOf(const Key& key) const {
  std::uint64_t name =
      Mix(Mix(Mix(Version(), key.contentHash), key.contentSize), std::bit_cast<std::uint32_t>(key.scale));
  char hex[17];
  for (int i = 15; i >= 0; --i, name >>= 4) hex[i] = "0123456789abcdef"[name & 15];
  hex[16] = 0;
  return folder_ + "/" + hex + kExtension;
}

bool RasterCache::Read(const Key& key, PixelSize size, std::size_t bandBytes,
                       const std::function<void(int, Bitmap&)>& take) const {
  if (folder_.empty() || !IsSupported(size)) return false;
  Files::OpenedFile file(PathOf(key), kLargestEntry);
  Header header;
  if (!file.ReadExactly(&header, sizeof header)) return false;
  const PixelSize found{header.width, header.height};
  const std::size_t rowBytes = std::size_t{4} * size.width;
  // The file must hold what the header says before room is made for it.
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.version != Version() ||
      header.contentHash != key.contentHash || header.contentSize != key.contentSize ||
      header.scaleBits != std::bit_cast<std::uint32_t>(key.scale) || found != size ||
      file.Size() != EntrySize(rowBytes * size.height)) {
    return false;
  }
  const int bandRows = static_cast<int>(std::clamp<std::size_t>(bandBytes / rowBytes, 1, size.height));
  ByteHash hash(sizeof header + rowBytes * size.height);
  hash.Add(&header, sizeof header);
  Bitmap band{size.width, bandRows, std::vector<std::uint8_t>(rowBytes * bandRows)};
  for (int row = 0; row < size.height; row += band.height) {
    band.height = std::min(bandRows, size.height - row);
    band.pixels.resize(rowBytes * band.height);
    if (!file.ReadExactly(band.pixels.data(), band.pixels.size())) return false;
    hash.Add(band.pixels.data(), band.pixels.size());
    take(row, band);
  }
  std::uint64_t checksum = 0;
  char beyond;
  if (!file.ReadExactly(&checksum, sizeof checksum) || file.ReadSome(&beyond, 1) != 0 || checksum != hash.Value()) {
    return false;
  }
  // Its time is when it was last used, which decides the order that entries go in. One that may not be touched is
  // only the first to go.
  futimens(file.Descriptor(), nullptr);
  return true;
}

std::optional<Bitmap> RasterCache::Find(const Key& key, PixelSize size) const {
  std::optional<Bitmap> bitmap;
  const bool sound =
      Read(key, size, std::numeric_limits<std::size_t>::max(), [&](int, Bitmap& whole) { bitmap = std::move(whole); });
  return sound ? bitmap : std::nullopt;
}

bool RasterCache::Fill(const Key& key, PixelSize size, Texture& texture) const {
  // Well below the size from which a block gets a mapping of its own, so that the band is carved from the heap and
  // its room used again by the next.
  constexpr std::size_t kBandBytes = 32 << 10;
  return Read(key, size, kBandBytes, [&](int row, Bitmap& band) { texture.Update(0, row, band); });
}

void RasterCache::Store(const Key& key, const Bitmap& bitmap) {
  const std::uint64_t size = EntrySize(bitmap.pixels.size());
  if (folder_.empty() || !MakeRoom(size)) return;

  const std::string path = PathOf(key);
  Header header{{},
                Version(),
                key.contentHash,
                key.contentSize,
                std::bit_cast<std::uint32_t>(key.scale),
                bitmap.width,
                bitmap.height,
                0};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  ByteHash hash(sizeof header + bitmap.pixels.size());
  hash.Add(&header, sizeof header);
  hash.Add(bitmap.pixels.data(), bitmap.pixels.size());
  const std::uint64_t checksum = hash.Value();
  // A damaged entry of the same name is replaced, and no longer takes up room.
  struct stat replaced {};
  const bool replacing = lstat(path.c_str(), &replaced) == 0 && S_ISREG(replaced.st_mode);
  // An entry that a power cut takes is drawn again: it is not worth the wait for the disk.
  const bool renamed = Files::Write(path,
                                    {{reinterpret_cast<const char*>(&header), sizeof header},
                                     {reinterpret_cast<const char*>(bitmap.pixels.data()), bitmap.pixels.size()},
                                     {reinterpret_cast<const char*>(&checksum), sizeof checksum}},
                                    Files::Sync::kNone);
  const std::uint64_t freed = renamed ? (replacing ? static_cast<std::uint64_t>(replaced.st_size) : 0) : size;
  const std::lock_guard lock(mutex_);
  if (used_) *used_ -= std::min<std::uint64_t>(*used_, freed);
}

bool RasterCache::MakeRoom(std::uint64_t incoming) {
  if (incoming > bound_) return false;
  const std::lock_guard lock(mutex_);
  std::error_code error;
  // Every regular file in the folder counts, whoever put it there, though only entries and the drafts left behind are
  // ever removed.
  struct File {
    fs::file_time_type written;
    fs::path path;
    std::uint64_t size;
  };
  std::vector<File> entries;
  // Counts the folder only when `count`: what is added or removed later is counted as it is.
  const auto look = [&](bool count) {
    if (count) used_ = 0;
    entries.clear();
    for (fs::directory_iterator entry(folder_, error), end; !error && entry != end; entry.increment(error)) {
      std::error_code ignored;
      if (entry->symlink_status(ignored).type() != fs::file_type::regular) continue;
      const std::uint64_t size = entry->file_size(ignored);
      const fs::file_time_type written = entry->last_write_time(ignored);
      const std::string name = entry->path().filename();
      if (IsLeftBehind(name, written) && fs::remove(entry->path(), ignored)) {
        if (!count) *used_ -= std::min<std::uint64_t>(*used_, size);
        continue;
      }
      if (count) *used_ += size;
      if (IsEntryName(name)) entries.push_back({written, entry->path(), size});
    }
  };
  if (!used_) {
    fs::create_directories(folder_, error);
    look(true);
  }
  if (*used_ + incoming > bound_) {
    look(false);
    std::ranges::sort(entries, {}, &File::written);
    for (const File& entry : entries) {
      if (*used_ + incoming <= bound_) break;
      if (fs::remove(entry.path, error)) *used_ -= std::min<std::uint64_t>(*used_, entry.size);
    }
    if (*used_ + incoming > bound_) return false;
  }
  *used_ += incoming;
  return true;
}

}  // namespace fm
