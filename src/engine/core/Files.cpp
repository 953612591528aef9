#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>

namespace fm::Files {
namespace {

namespace fs = std::filesystem;

bool WriteAll(int file, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = write(file, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Without O_NONBLOCK, opening a pipe that nobody reads would wait for a reader; with it, that open fails at once.
bool Put(const std::string& path, std::string_view content, int mode) {
  std::error_code ignored;
  fs::create_directories(fs::path(path).parent_path(), ignored);
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | mode, 0644);
  if (file < 0) return false;
  const bool written = WriteAll(file, content);
  return close(file) == 0 && written;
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

OpenedFile::OpenedFile(const std::string& path, std::uint64_t maxBytes) {
  // Opening a pipe without O_NONBLOCK would wait for a writer. A regular file never blocks, so the flag can stay.
  descriptor_ = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat status {};
  if (descriptor_ < 0) {
    fault_ = ReadFault::kCannotOpen;
  } else if (fstat(descriptor_, &status) != 0) {
    fault_ = ReadFault::kCannotRead;
  } else if (!S_ISREG(status.st_mode)) {
    fault_ = ReadFault::kNotRegular;
  } else if (static_cast<std::uint64_t>(status.st_size) > maxBytes) {
    fault_ = ReadFault::kTooLarge;
  } else {
    size_ = static_cast<std::uint64_t>(status.st_size);
    left_ = maxBytes;
  }
}

OpenedFile::~OpenedFile() {
  if (descriptor_ >= 0) close(descriptor_);
}

std::optional<std::size_t> OpenedFile::ReadSome(void* data, std::size_t size) {
  auto* bytes = static_cast<char*>(data);
  std::size_t done = 0;
  while (fault_ == ReadFault::kNone && done < size) {
    // One byte past the bound tells a file that has grown since it was looked at.
    const std::size_t asked = left_ < size - done ? static_cast<std::size_t>(left_) + 1 : size - done;
    const ssize_t count = read(descriptor_, bytes + done, asked);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) fault_ = ReadFault::kCannotRead;
    if (count <= 0) break;
    if (static_cast<std::uint64_t>(count) > left_) fault_ = ReadFault::kTooLarge;
    left_ -= std::min<std::uint64_t>(left_, static_cast<std::uint64_t>(count));
    done += static_cast<std::size_t>(count);
  }
  if (fault_ != ReadFault::kNone) return std::nullopt;
  return done;
}

bool OpenedFile::ReadExactly(void* data, std::size_t size) {
  const std::optional<std::size_t> count = ReadSome(data, size);
  return count && *count == size;
}

BoundedRead ReadWithin(const std::string& path, std::uint64_t maxBytes) {
  OpenedFile file(path, maxBytes);
  BoundedRead result{.maxBytes = maxBytes};
  // Grown as the file really grows, so that a size claimed by someone else costs nothing; the room that it had when
  // it was opened is a fair first guess.
  result.text.reserve(static_cast<std::size_t>(file.Size()));
  char block[16384];
  for (std::optional<std::size_t> count; (count = file.ReadSome(block, sizeof block)) && *count > 0;) {
    result.text.append(block, *count);
  }
  result.fault = file.Fault();
  if (result.fault != ReadFault::kNone) result.text = std::string();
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
    return Put(path, content, O_TRUNC);
  }
  const std::string draft = path + ".new";
  if (Put(draft, content, O_TRUNC)) {
    fs::rename(draft, path, error);
    if (!error) return true;
  }
  Remove(draft);
  return false;
}

bool Replace(const std::string& path, std::string_view content) {
  static std::atomic<unsigned> made;
  const std::string fresh = path + "." + std::to_string(getpid()) + "." + std::to_string(made++);
  std::error_code ignored;
  fs::create_directories(fs::path(path).parent_path(), ignored);
  // O_EXCL fails on any name that is taken, a link included.
  const int file = open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (file < 0) return false;
  const bool written = WriteAll(file, content);
  // rename() replaces a link itself, never what it leads to.
  if (close(file) == 0 && written && rename(fresh.c_str(), path.c_str()) == 0) return true;
  unlink(fresh.c_str());
  return false;
}

bool Append(const std::string& path, std::string_view content) {
  return Put(path, content, O_APPEND);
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
