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
std::optional<std::string> Read(const std::string& path);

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

// Makes missing folders, and replaces a plain file in one step so that a reader never sees half of it.
bool Write(const std::string& path, std::string_view content);
bool Append(const std::string& path, std::string_view content);
bool Remove(const std::string& path);

// The names of the files directly in `folder`, sorted.
std::vector<std::string> List(const std::string& folder);

// The folder "assets" beside the running program.
std::string PackagedAssets();

}  // namespace fm::Files
