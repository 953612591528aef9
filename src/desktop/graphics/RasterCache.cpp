#include "desktop/graphics/RasterCache.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <filesystem>
#include <limits>
#include <utility>
#include <vector>

#include "desktop/graphics/ByteHash.h"
#include "desktop/graphics/DesktopGraphics.h"
#include "engine/text/Format.h"

namespace fm {
namespace {

namespace fs = std::filesystem;

constexpr char kMagic[4] = {'F', 'M', 'R', 'C'};
constexpr const char* kExtension = ".raster";

// What stands before the pixels, which are followed by the hash of their bytes.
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

bool ReadAll(int descriptor, void* data, std::size_t size) {
  auto* bytes = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t read = ::read(descriptor, bytes, size);
    if (read <= 0) return false;
    bytes += read;
    size -= static_cast<std::size_t>(read);
  }
  return true;
}

bool WriteAll(int descriptor, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t written = ::write(descriptor, bytes, size);
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

class Descriptor {
 public:
  explicit Descriptor(int value) : value_(value) {}
  ~Descriptor() {
    if (value_ >= 0) close(value_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int Get() const { return value_; }
  // Whether all that was written has reached the file.
  bool Close() { return close(std::exchange(value_, -1)) == 0; }

 private:
  int value_;
};

std::uint64_t EntrySize(std::size_t pixelBytes) {
  return sizeof(Header) + pixelBytes + sizeof(std::uint64_t);
}

bool IsEntry(const fs::directory_entry& entry) {
  std::error_code error;
  return entry.path().extension() == kExtension && entry.is_regular_file(error);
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

bool RasterCache::Read(const Key& key, std::optional<PixelSize> size, std::size_t bandBytes,
                       const std::function<void(int, Bitmap&)>& take) const {
  if (folder_.empty()) return false;
  const Descriptor file(open(PathOf(key).c_str(), O_RDONLY | O_CLOEXEC));
  Header header;
  if (file.Get() < 0 || !ReadAll(file.Get(), &header, sizeof header)) return false;
  const PixelSize found{header.width, header.height};
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.version != Version() ||
      header.contentHash != key.contentHash || header.contentSize != key.contentSize ||
      header.scaleBits != std::bit_cast<std::uint32_t>(key.scale) || !IsSupported(found) || (size && *size != found)) {
    return false;
  }
  const std::size_t rowBytes = std::size_t{4} * found.width;
  const int bandRows = static_cast<int>(std::clamp<std::size_t>(bandBytes / rowBytes, 1, found.height));
  ByteHash hash(rowBytes * found.height);
  Bitmap band{found.width, bandRows, std::vector<std::uint8_t>(rowBytes * bandRows)};
  for (int row = 0; row < found.height; row += band.height) {
    band.height = std::min(bandRows, found.height - row);
    band.pixels.resize(rowBytes * band.height);
    if (!ReadAll(file.Get(), band.pixels.data(), band.pixels.size())) return false;
    hash.Add(band.pixels.data(), band.pixels.size());
    take(row, band);
  }
  std::uint64_t checksum = 0;
  char beyond;
  return ReadAll(file.Get(), &checksum, sizeof checksum) && ::read(file.Get(), &beyond, 1) == 0 &&
         checksum == hash.Value();
}

std::optional<Bitmap> RasterCache::Find(const Key& key) const {
  std::optional<Bitmap> bitmap;
  const bool sound = Read(key, std::nullopt, std::numeric_limits<std::size_t>::max(),
                          [&](int, Bitmap& whole) { bitmap = std::move(whole); });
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

  // Written aside and then renamed, so that a reader never sees half an entry.
  static std::atomic<unsigned> written;
  const std::string path = PathOf(key);
  const std::string aside = Format("{0}.{1}.{2}", path, getpid(), written++);
  Descriptor file(open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
  if (file.Get() < 0) return;
  Header header{{},
                Version(),
                key.contentHash,
                key.contentSize,
                std::bit_cast<std::uint32_t>(key.scale),
                bitmap.width,
                bitmap.height,
                0};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  const std::uint64_t checksum = HashBytes(bitmap.pixels.data(), bitmap.pixels.size());
  const bool complete = WriteAll(file.Get(), &header, sizeof header) &&
                        WriteAll(file.Get(), bitmap.pixels.data(), bitmap.pixels.size()) &&
                        WriteAll(file.Get(), &checksum, sizeof checksum);
  // A damaged entry of the same name is replaced, and no longer takes up room.
  std::error_code error;
  const std::uintmax_t replaced = fs::file_size(path, error);
  const bool renamed = file.Close() && complete && std::rename(aside.c_str(), path.c_str()) == 0;
  if (!renamed) unlink(aside.c_str());
  const std::uint64_t freed = renamed ? (error ? 0 : replaced) : size;
  const std::lock_guard lock(mutex_);
  if (used_) *used_ -= std::min<std::uint64_t>(*used_, freed);
}

bool RasterCache::MakeRoom(std::uint64_t incoming) {
  if (incoming > bound_) return false;
  const std::lock_guard lock(mutex_);
  std::error_code error;
  if (!used_) {
    fs::create_directories(folder_, error);
    used_ = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
      if (IsEntry(entry)) *used_ += entry.file_size(error);
    }
  }
  if (*used_ + incoming > bound_) {
    std::vector<std::pair<fs::file_time_type, fs::path>> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
      if (IsEntry(entry)) entries.emplace_back(entry.last_write_time(error), entry.path());
    }
    std::sort(entries.begin(), entries.end());
    for (const auto& [time, path] : entries) {
      if (*used_ + incoming <= bound_) break;
      const std::uintmax_t size = fs::file_size(path, error);
      if (!error && fs::remove(path, error)) *used_ -= std::min<std::uint64_t>(*used_, size);
    }
    if (*used_ + incoming > bound_) return false;
  }
  *used_ += incoming;
  return true;
}

}  // namespace fm
