// Whole files, read and written by path. Nothing here throws.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fm::Files {

bool Exists(const std::string& path);
bool IsFolder(const std::string& path);

// Every file the game reads may have been put there by someone else: a pipe, a device, a link to either, or far larger
// than it should be. A bounded read opens it without waiting for a writer, takes only a regular file, and stops at
// `maxBytes`, growing its buffer as the file really grows, so that a claimed size costs nothing.
enum class ReadFault {
  kNone,
  kCannotOpen,  // missing, or not ours to read
  kNotRegular,  // a folder, a pipe, a device or a socket
  kTooLarge,    // more than `maxBytes`, whether when it was opened or as it was read
  kCannotRead,
};
struct BoundedRead {
  std::string text;
  ReadFault fault = ReadFault::kNone;
  std::uint64_t maxBytes = 0;

  explicit operator bool() const { return fault == ReadFault::kNone; }
  // Why it cannot be taken, to follow "it" or "which": "is not a regular file", "is larger than 4096 bytes".
  std::string Reason() const;
};
BoundedRead ReadWithin(const std::string& path, std::uint64_t maxBytes);
// The same, for a caller to whom every fault means the file is missing or damaged.
std::optional<std::string> Read(const std::string& path, std::uint64_t maxBytes);

// A file opened as ReadWithin opens it, for a reader that takes it a part at a time, such as one that checks a
// header's claims against the file's size before it makes room for what follows.
class OpenedFile {
 public:
  OpenedFile(const std::string& path, std::uint64_t maxBytes);
  ~OpenedFile();
  OpenedFile(const OpenedFile&) = delete;
  OpenedFile& operator=(const OpenedFile&) = delete;

  ReadFault Fault() const { return fault_; }
  explicit operator bool() const { return fault_ == ReadFault::kNone; }
  // Its size when it was opened.
  std::uint64_t Size() const { return size_; }
  // For calls that the reader makes on the file itself, such as renewing its time. -1 once it faulted.
  int Descriptor() const { return fault_ == ReadFault::kNone ? descriptor_ : -1; }

  // Up to `size` bytes, fewer only at the end of the file. None once it faulted, or would pass `maxBytes`.
  std::optional<std::size_t> ReadSome(void* data, std::size_t size);
  // Exactly `size` bytes, or false.
  bool ReadExactly(void* data, std::size_t size);

 private:
  int descriptor_ = -1;
  ReadFault fault_ = ReadFault::kNone;
  std::uint64_t size_ = 0;
  std::uint64_t left_ = 0;
};

// Makes missing folders, and replaces a plain file in one step so that a reader never sees half of it. A link, a pipe
// or a device is written through, as its owner meant; a pipe that nobody reads fails at once.
bool Write(const std::string& path, std::string_view content);
// For what the game keeps for itself, such as its caches: written to a fresh name beside the file and renamed over it,
// so that it never follows a link that stands in its place, and replaces whatever that place held.
// The fresh name is `path.<pid>.<n>`, so that one left by a killed run can be told and removed.
bool Replace(const std::string& path, std::string_view content);
bool Append(const std::string& path, std::string_view content);
bool Remove(const std::string& path);

// The names of the files directly in `folder`, sorted.
std::vector<std::string> List(const std::string& folder);

// The folder "assets" beside the running program.
std::string PackagedAssets();

}  // namespace fm::Files
