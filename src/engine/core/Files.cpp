#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>

namespace fm::Files {
namespace {

namespace fs = std::filesystem;

bool Put(const std::string& path, std::string_view content, std::ios::openmode mode) {
  std::error_code ignored;
  fs::create_directories(fs::path(path).parent_path(), ignored);
  std::ofstream file(path, std::ios::binary | mode);
  file.write(content.data(), static_cast<std::streamsize>(content.size()));
  file.close();
  return file.good();
}

}  // namespace

bool Exists(const std::string& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

bool IsFolder(const std::string& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

std::optional<std::string> Read(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::string content;
  char block[16384];
  while (file.read(block, sizeof block) || file.gcount() > 0) content.append(block, file.gcount());
  if (file.bad()) return std::nullopt;
  return content;
}

std::string BoundedRead::Reason() const {
  switch (fault) {
    case ReadFault::kNone: return "";
    case ReadFault::kCannotOpen: return "cannot be read";
    case ReadFault::kNotRegular: return "is not a regular file";
    case ReadFault::kTooLarge: return "is larger than " + std::to_string(maxBytes) + " bytes";
    case ReadFault::kCannotRead: return "cannot be read";
  }
  return "cannot be read";
}

BoundedRead ReadWithin(const std::string& path, std::uint64_t maxBytes) {
  // Opening a pipe without O_NONBLOCK would wait for a writer. A regular file never blocks, so the flag can stay.
  const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) return {.fault = ReadFault::kCannotOpen, .maxBytes = maxBytes};
  BoundedRead result{.maxBytes = maxBytes};
  struct stat status {};
  if (fstat(file, &status) != 0) {
    result.fault = ReadFault::kCannotRead;
  } else if (!S_ISREG(status.st_mode)) {
    result.fault = ReadFault::kNotRegular;
  } else if (static_cast<std::uint64_t>(status.st_size) > maxBytes) {
    result.fault = ReadFault::kTooLarge;
  }
  char block[16384];
  while (result.fault == ReadFault::kNone) {
    const ssize_t count = read(file, block, sizeof block);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) result.fault = ReadFault::kCannotRead;
    if (count <= 0) break;
    // It may have grown since it was looked at.
    if (result.text.size() + static_cast<std::size_t>(count) > maxBytes) {
      result.fault = ReadFault::kTooLarge;
    } else {
      result.text.append(block, static_cast<std::size_t>(count));
    }
  }
  close(file);
  if (result.fault != ReadFault::kNone) result.text.clear();
  return result;
}

std::optional<std::string> Read(const std::string& path, std::uint64_t maxBytes) {
  BoundedRead read = ReadWithin(path, maxBytes);
  return read ? std::optional(std::move(read.text)) : std::nullopt;
}

bool Write(const std::string& path, std::string_view content) {
  std::error_code error;
  // Renaming would put a plain file in the place of a link, a pipe or a device such as /dev/null.
  if (const fs::file_status kind = fs::symlink_status(path, error); fs::is_symlink(kind) || fs::is_other(kind)) {
    return Put(path, content, std::ios::trunc);
  }
  const std::string draft = path + ".new";
  if (Put(draft, content, std::ios::trunc)) {
    fs::rename(draft, path, error);
    if (!error) return true;
  }
  Remove(draft);
  return false;
}

bool Append(const std::string& path, std::string_view content) {
  return Put(path, content, std::ios::app);
}

bool Remove(const std::string& path) {
  std::error_code ignored;
  return fs::remove(path, ignored);
}

std::vector<std::string> List(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    std::error_code ignored;
    if (entry->is_regular_file(ignored)) names.push_back(entry->path().filename());
  }
  std::ranges::sort(names);
  return names;
}

std::string PackagedAssets() {
  std::error_code ignored;
  return fs::read_symlink("/proc/self/exe", ignored).parent_path() / "assets";
}

}  // namespace fm::Files
