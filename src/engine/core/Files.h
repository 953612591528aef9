// Whole files, read and written by path. Nothing here throws.
#pragma once

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fm::Files {

bool Exists(const std::string& path);
bool IsFolder(const std::string& path);

// What stands at a path, looked at without following a link: a link is judged as what it is.
enum class Kind { kNone, kRegular, kFolder, kLink, kOther };
struct Entry {
  Kind kind = Kind::kNone;
  std::uint64_t size = 0;
  std::uint64_t links = 0;
  // The permission bits.
  unsigned mode = 0;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;

  bool IsPresent() const { return kind != Kind::kNone; }
  bool IsRegular() const { return kind == Kind::kRegular; }
  // The same file as `other`, under whatever name.
  bool IsSameAs(const Entry& other) const { return IsPresent() && device == other.device && inode == other.inode; }
};
Entry Look(const std::string& path);

// Every name in `folder`, of every kind, unsorted; none when it cannot be listed.
std::optional<std::vector<std::string>> Names(const std::string& folder);

// Makes the folder and those missing above it, each made durable in its parent.
bool MakeFolders(const std::string& folder);
// fsync. A folder's entries, its renames and removals, are only on the disk once the folder is synced; a file system
// that cannot sync a folder (EINVAL) keeps nothing more for being asked, and counts as synced.
bool SyncFile(const std::string& path);
bool SyncFolder(const std::string& folder);
// Renames, but fails with EEXIST rather than replace whatever has the name `to`, a link or a pipe included.
bool RenameNoReplace(const std::string& from, const std::string& to);
// A durable copy of the regular file `from` under the new name `to`, written as Write writes, but failing rather than
// replace anything that stands at `to`.
bool CopyNew(const std::string& from, const std::string& to);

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

// Every file that the game writes is written the same way: under a fresh name of its own beside it, made so that it
// never follows a link nor opens anything that is there already, then renamed over it. That replaces whatever stood in
// its place, a link itself and never what it leads to, a pipe or an older file, in one step, so that a reader sees the
// whole of the old file or the whole of the new one. A regular file replaced keeps its permission bits. Missing
// folders are made. True once the new file is in place: a folder that cannot be synced then leaves it there, perhaps
// not yet durable, but written.
enum class Sync {
  // The file and then its folder are synced before it counts as written, so that a power cut leaves the old file or the
  // new one, never an empty one: for what the game keeps.
  kDurable,
  // Written without waiting for the disk: for a cache, which checks all that it reads and loses only time with a file.
  kNone,
};
bool Write(const std::string& path, std::string_view content, Sync sync = Sync::kDurable);
// The same, of parts that follow one another in the file.
bool Write(const std::string& path, std::initializer_list<std::string_view> parts, Sync sync = Sync::kDurable);

// For a file that whoever runs the game names, such as a driver's picture of the screen, and never for one of the
// game's own: a link there is followed, and a pipe or a device written into, as the one who named it means; a pipe that
// nobody reads fails at once. Anything else is written as Write writes it.
bool WriteThrough(const std::string& path, std::string_view content);

// The fresh name that Write gives the `attempt`th draft of `path` in process `pid`: ".<name>.<pid>.<attempt>.fmdraft"
// beside it, with no more of a long name than fits. Whoever finds one of a process that no longer runs may remove it.
std::string DraftOf(const std::string& path, std::int64_t pid, int attempt);
// An empty draft of `path`, made as Write makes its own, for a writer that fills it by other means and then renames it
// into place; none when no draft can be made, with errno.
std::optional<std::string> NewDraft(const std::string& path);
// The process that wrote the draft of that name, or none when it is not a name that Write gives.
std::optional<std::int64_t> DraftWriter(std::string_view name);
// Whether a draft that `writer` began `age` ago will never be finished: its writer no longer runs, or has been at it
// for so long that the process of that number must be another.
bool IsAbandoned(std::int64_t writer, std::chrono::seconds age);
// Removes the abandoned drafts in `folder`, and in the folders below it down to `depth` levels, without following a
// link: only where the game itself writes.
void RemoveAbandonedDrafts(const std::string& folder, int depth = 0);

// Adds to the end of a regular file of the game's own, such as a log, and makes it when it is missing. Whatever else
// stands in its place, a link, a pipe, a device or a file that has another name too, is never written through: it is
// replaced as Write replaces it.
bool Append(const std::string& path, std::string_view content);
bool Remove(const std::string& path);

// The names of the regular files directly in `folder`, sorted, without the drafts of Write.
std::vector<std::string> List(const std::string& folder);

// The folder "assets" beside the running program.
std::string PackagedAssets();

}  // namespace fm::Files
