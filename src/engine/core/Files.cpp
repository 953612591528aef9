#include "engine/core/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <limits>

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

constexpr std::string_view kDraftEnd = ".fmdraft";
// A draft's name keeps this much of its file's, which leaves room for the rest within the 255 bytes of a name.
constexpr std::size_t kDraftNameBytes = 160;
// Each taken name is one that a killed run left, or that somebody else made: a few are tried, and then the write fails.
constexpr int kDraftAttempts = 64;

bool IsNumber(std::string_view text) {
  return !text.empty() && text.size() <= 18 && text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool SyncOpened(const std::string& path, int flags) {
  const int descriptor = open(path.empty() ? "." : path.c_str(), O_RDONLY | O_CLOEXEC | flags);
  if (descriptor < 0) return false;
  const bool synced = fsync(descriptor) == 0 || ((flags & O_DIRECTORY) && errno == EINVAL);
  close(descriptor);
  return synced;
}

// Makes a draft beside `path` that nothing stood at: O_EXCL fails on any name that is taken, a link or a pipe included,
// so that nothing that stands there is opened. Answers its descriptor, or -1.
int MakeDraft(const std::string& path, std::string& draft) {
  for (int attempt = 0; attempt < kDraftAttempts; ++attempt) {
    draft = DraftOf(path, getpid(), attempt);
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (file >= 0 || errno != EEXIST) return file;
  }
  return -1;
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

Entry Look(const std::string& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) return {};
  Entry entry{.size = static_cast<std::uint64_t>(std::max<off_t>(status.st_size, 0)),
              .links = status.st_nlink,
              .mode = static_cast<unsigned>(status.st_mode & 07777),
              .device = status.st_dev,
              .inode = status.st_ino};
  entry.kind = S_ISREG(status.st_mode)   ? Kind::kRegular
               : S_ISDIR(status.st_mode) ? Kind::kFolder
               : S_ISLNK(status.st_mode) ? Kind::kLink
                                         : Kind::kOther;
  return entry;
}

std::optional<std::vector<std::string>> Names(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    names.push_back(entry->path().filename());
  }
  if (error) return std::nullopt;
  return names;
}

bool MakeFolders(const std::string& folder) {
  const fs::path path = fs::path(folder).lexically_normal();
  if (path.empty() || IsFolder(path)) return true;
  const fs::path parent = path.parent_path();
  if (!parent.empty() && !MakeFolders(parent.string())) return false;
  if (mkdir(path.c_str(), 0755) != 0) return errno == EEXIST && IsFolder(path);
  return SyncFolder(parent.empty() ? "." : parent.string());
}

bool SyncFile(const std::string& path) {
  return SyncOpened(path, O_NOFOLLOW);
}

bool SyncFolder(const std::string& folder) {
  return SyncOpened(folder, O_DIRECTORY);
}

bool RenameNoReplace(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // Where the file system has no such rename, a second link does the same, since making one never replaces anything.
  return link(from.c_str(), to.c_str()) == 0 && unlink(from.c_str()) == 0;
}

bool CopyNew(const std::string& from, const std::string& to) {
  OpenedFile source(from, std::numeric_limits<std::uint64_t>::max());
  std::string draft;
  const int file = source ? MakeDraft(to, draft) : -1;
  if (file < 0) return false;
  bool written = true;
  char block[65536];
  for (std::optional<std::size_t> count; written && (count = source.ReadSome(block, sizeof block)) && *count > 0;) {
    written = WriteAll(file, std::string_view(block, *count));
  }
  written = written && source && fsync(file) == 0;
  if (close(file) != 0 || !written || !RenameNoReplace(draft, to)) {
    unlink(draft.c_str());
    return false;
  }
  SyncFolder(fs::path(to).parent_path().string());
  return true;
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

bool Write(const std::string& path, std::string_view content, Sync sync) {
  return Write(path, {content}, sync);
}

bool Write(const std::string& path, std::initializer_list<std::string_view> parts, Sync sync) {
  const fs::path target(path);
  if (!target.has_filename() || !MakeFolders(target.parent_path().string())) return false;
  std::string draft;
  const int file = MakeDraft(path, draft);
  if (file < 0) return false;
  bool written = true;
  for (const std::string_view part : parts) written = written && WriteAll(file, part);
  // A file that the player has kept from others' eyes stays so.
  if (const Entry replaced = Look(path); replaced.IsRegular()) written = written && fchmod(file, replaced.mode) == 0;
  written = written && (sync == Sync::kNone || fsync(file) == 0);
  // rename() replaces a link itself, never what it leads to.
  if (close(file) != 0 || !written || rename(draft.c_str(), path.c_str()) != 0) {
    unlink(draft.c_str());
    return false;
  }
  if (sync == Sync::kDurable) SyncFolder(target.parent_path().string());
  return true;
}

bool WriteThrough(const std::string& path, std::string_view content) {
  std::error_code error;
  const fs::file_status kind = fs::symlink_status(path, error);
  if (!fs::is_symlink(kind) && !fs::is_other(kind)) return Write(path, content);
  // Without O_NONBLOCK, opening a pipe that nobody reads would wait for a reader; with it, that open fails at once.
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
  if (file < 0) return false;
  const bool written = WriteAll(file, content);
  return close(file) == 0 && written;
}

std::string DraftOf(const std::string& path, std::int64_t pid, int attempt) {
  const fs::path target(path);
  const std::string name = target.filename().string().substr(0, kDraftNameBytes);
  return (target.parent_path() / ("." + name + "." + std::to_string(pid) + "." + std::to_string(attempt))).string() +
         std::string(kDraftEnd);
}

std::optional<std::string> NewDraft(const std::string& path) {
  std::string draft;
  const int file = MakeDraft(path, draft);
  if (file < 0) return std::nullopt;
  close(file);
  return draft;
}

std::optional<std::int64_t> DraftWriter(std::string_view name) {
  if (!name.starts_with('.') || !name.ends_with(kDraftEnd)) return std::nullopt;
  name.remove_suffix(kDraftEnd.size());
  const std::size_t attempt = name.rfind('.');
  const std::size_t pid = attempt == std::string_view::npos || attempt == 0 ? attempt : name.rfind('.', attempt - 1);
  // The file's own name stands between the first dot and the pid.
  if (pid == std::string_view::npos || pid < 2 || !IsNumber(name.substr(attempt + 1))) return std::nullopt;
  const std::string_view digits = name.substr(pid + 1, attempt - pid - 1);
  if (!IsNumber(digits)) return std::nullopt;
  const std::int64_t writer = std::stoll(std::string(digits));
  if (writer <= 0 || writer > std::numeric_limits<pid_t>::max()) return std::nullopt;
  return writer;
}

bool IsAbandoned(std::int64_t writer, std::chrono::seconds age) {
  // Writing a file takes milliseconds.
  constexpr auto kLongestWrite = std::chrono::minutes(10);
  return age > kLongestWrite || (kill(static_cast<pid_t>(writer), 0) != 0 && errno == ESRCH);
}

void RemoveAbandonedDrafts(const std::string& folder, int depth) {
  std::error_code error;
  fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
  for (const fs::recursive_directory_iterator end; !error && entry != end; entry.increment(error)) {
    if (entry.depth() >= depth) entry.disable_recursion_pending();
    const std::optional<std::int64_t> writer = DraftWriter(entry->path().filename().string());
    std::error_code ignored;
    if (!writer || !entry->is_regular_file(ignored) || entry->is_symlink(ignored)) continue;
    const auto written = fs::last_write_time(entry->path(), ignored);
    const auto age = std::chrono::duration_cast<std::chrono::seconds>(fs::file_time_type::clock::now() - written);
    if (!ignored && IsAbandoned(*writer, age)) fs::remove(entry->path(), ignored);
  }
}

bool Append(const std::string& path, std::string_view content) {
  if (!MakeFolders(fs::path(path).parent_path().string())) return false;
  // Without O_NONBLOCK, opening a pipe that nobody reads would wait for a reader; without O_NOFOLLOW, a link would
  // lead to somebody else's file.
  const int file =
      open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
  struct stat status {};
  // A file of more than one name is somebody else's too, under the other.
  if (file >= 0 && fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1) {
    const bool written = WriteAll(file, content);
    return close(file) == 0 && written;
  }
  // A pipe that nobody reads answers ENXIO.
  const bool replaceable = file >= 0 || errno == ELOOP || errno == ENXIO;
  if (file >= 0) close(file);
  return replaceable && Write(path, content);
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
    if (entry->is_regular_file(ignored) && !DraftWriter(entry->path().filename().string())) {
      names.push_back(entry->path().filename());
    }
  }
  std::ranges::sort(names);
  return names;
}

std::string PackagedAssets() {
  std::error_code ignored;
  return fs::read_symlink("/proc/self/exe", ignored).parent_path() / "assets";
}

}  // namespace fm::Files
