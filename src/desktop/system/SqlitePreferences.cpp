#include "desktop/system/SqlitePreferences.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <random>
#include <utility>
#include <vector>

#include "desktop/Owned.h"
#include "engine/core/Base.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"

namespace fm {
namespace {

// How long to wait for another program that is reading the file.
constexpr int kBusyMilliseconds = 1000;

constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)";
constexpr const char* kJournals[] = {"-journal", "-wal"};

// The record that a rebuild puts into its new file, naming where the old one went. It asks for the notice to the
// player at every start until the notice has been shown, and the game never sees it.
constexpr std::string_view kNoticeKey = "setAsideFile";

// Set-aside numbers above this are none of ours, and the next number always fits.
constexpr std::uint64_t kMostSetAsideNumber = 1'000'000'000'000'000'000;

// None of these follows a link: a link in the place of the save or a journal is judged as what it is.

// Also a link that leads nowhere, a pipe or a device.
bool IsPresent(const std::string& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0;
}

bool IsRegular(const std::string& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// A regular file with at least one byte.
bool HoldsBytes(const std::string& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0;
}

// In bytes; 0 for what is missing.
std::int64_t SizeOf(const std::string& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0 ? status.st_size : 0;
}

// Fails, with EEXIST, rather than replace whatever has the name `to`. Where the file system has no such rename, a
// second link does the same, since making one never replaces anything.
bool RenameNoReplace(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  return link(from.c_str(), to.c_str()) == 0 && unlink(from.c_str()) == 0;
}

// Four bytes in the order that SQLite writes them, from where a file holds them; 0 when it holds none there.
std::uint32_t ReadNumber(int descriptor, off_t offset) {
  unsigned char bytes[4] = {};
  if (pread(descriptor, bytes, sizeof bytes, offset) != sizeof bytes) return 0;
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

// Each of our files has a number of its own in the header's user version, at byte 60, and a journal holds the first
// page of the file that it was written for: its header, then after its first sector records of a page number, the
// page and a checksum. The answer is 0 for a file or journal without a number, which tells nothing.
constexpr off_t kStampOffset = 60;
constexpr int kRecordsLookedAt = 64;
constexpr std::int64_t kJournalSlack = 1 << 20;

std::uint32_t StampOf(const std::string& database) {
  const int descriptor = open(database.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor < 0) return 0;
  const std::uint32_t stamp = ReadNumber(descriptor, kStampOffset);
  close(descriptor);
  return stamp;
}

std::uint32_t JournalStampOf(const std::string& journal) {
  const int descriptor = open(journal.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor < 0) return 0;
  const off_t sector = ReadNumber(descriptor, 20);
  const off_t page = ReadNumber(descriptor, 24);
  std::uint32_t stamp = 0;
  const auto isSize = [](off_t size) { return size >= 512 && size <= 65536 && (size & (size - 1)) == 0; };
  if (isSize(sector) && isSize(page)) {
    for (int record = 0; record < kRecordsLookedAt; ++record) {
      const off_t start = sector + record * (page + 8);
      if (ReadNumber(descriptor, start) != 1) continue;
      stamp = ReadNumber(descriptor, start + 4 + kStampOffset);
      break;
    }
  }
  close(descriptor);
  return stamp;
}

std::int32_t NewStamp() {
  std::random_device random;
  return static_cast<std::int32_t>(std::uniform_int_distribution<std::uint32_t>(1, INT32_MAX)(random));
}

bool Sync(const std::string& path, int flags) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | flags);
  if (descriptor < 0) return false;
  const bool synced = fsync(descriptor) == 0;
  close(descriptor);
  return synced;
}

bool SyncFile(const std::string& path) {
  return Sync(path, 0);
}

// Makes the renames and removals in it durable.
bool SyncFolder(const std::string& folder) {
  return Sync(folder, O_DIRECTORY);
}

void RemoveWithJournals(const std::string& file) {
  for (const char* suffix : kJournals) std::remove((file + suffix).c_str());
  std::remove(file.c_str());
}

// Through a draft, so that `to` is always whole. The draft is made afresh, never through a link in its place.
bool CopyDurably(const std::string& from, const std::string& to) {
  const std::string draft = to + ".new";
  std::remove(draft.c_str());
  std::error_code error;
  std::filesystem::copy_file(from, draft, error);
  if (!error && SyncFile(draft) && std::rename(draft.c_str(), to.c_str()) == 0) return true;
  std::remove(draft.c_str());
  return false;
}

}  // namespace

struct SqlitePreferences::DatabaseError {
  // A plain SQLITE_ERROR from our fixed statements means that the table is not ours.
  bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }
  // The file itself refuses our writes, as opposed to a disk that is full or read-only: a table of another layout, a
  // trigger, or a header that allows reading only.
  bool RefusesWrites(const std::string& file, const std::string& folder) const {
    if (code == SQLITE_ERROR || code == SQLITE_CONSTRAINT || code == SQLITE_MISMATCH) return true;
    return code == SQLITE_READONLY && access(file.c_str(), W_OK) == 0 && access(folder.c_str(), W_OK) == 0;
  }

  int code;
  std::string reason;
};

// Every failure is a DatabaseError.
class SqlitePreferences::Database {
 public:
  using Row = std::vector<std::string>;

  explicit Database(const std::string& file) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &connection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    connection_.reset(connection);
    Check(result);
    sqlite3_busy_timeout(connection, kBusyMilliseconds);
    Run("PRAGMA synchronous = EXTRA");
  }

  std::vector<Row> Run(const char* sql, std::initializer_list<std::string_view> arguments = {}) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    const Owned<sqlite3_stmt, sqlite3_finalize> owner(statement);
    int index = 0;
    for (const std::string_view text : arguments) {
      Check(sqlite3_bind_text64(statement, ++index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }
    std::vector<Row> rows;
    while (Check(sqlite3_step(statement)) == SQLITE_ROW) {
      Row& row = rows.emplace_back();
      for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
      }
    }
    return rows;
  }

  // As a flush stores a record.
  void Put(std::string_view key, std::string_view value) {
    Run("DELETE FROM prefs WHERE key = ?", {key});
    Run("INSERT INTO prefs(key, value) VALUES(?, ?)", {key, value});
  }

  // Ends an open transaction, if there is one, undoing it.
  void RollBack() noexcept { sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

 private:
  int Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    throw DatabaseError{result & 0xff, sqlite3_errmsg(connection_.get())};
  }

  Owned<sqlite3, sqlite3_close> connection_;
};

// The order matters: an interrupted rebuild is finished before journals are judged, and a hot journal is judged
// before SQLite is let near it.
SqlitePreferences::SqlitePreferences(const std::string& folder, StepHook afterStep)
    : folder_(folder), file_(Folder() + "/prefs.db"), afterStep_(afterStep) {
  FinishRebuild();
  SetAsideStrayJournals();
  KeepCopyBeforeRecovery();
  std::optional<DatabaseError> refusal;
  try {
    if (IsPresent(file_)) {
      refusal = Load();
      RemoveWithJournals(file_ + ".unrecovered");
    }
  } catch (const DatabaseError& error) {
    if (!error.IsDamage()) throw FatalError(Format("{0} cannot be read: {1}", file_, error.reason));
    SetAsideDamaged(error);
  }
  if (refusal) Rebuild(*refusal);
}

SqlitePreferences::~SqlitePreferences() = default;

std::optional<std::string> SqlitePreferences::Get(std::string_view key) const {
  const auto entry = values_.find(key);
  return entry == values_.end() ? std::nullopt : std::optional(entry->second);
}

void SqlitePreferences::SetString(std::string_view key, std::string value) {
  const auto [entry, isNew] = values_.try_emplace(std::string(key));
  if (!isNew && entry->second == value) return;
  entry->second = std::move(value);
  changedKeys_.emplace(key);
}

void SqlitePreferences::DeleteKey(std::string_view key) {
  if (values_.erase(std::string(key))) changedKeys_.emplace(key);
}

void SqlitePreferences::DeleteAll() {
  for (const auto& [key, value] : values_) changedKeys_.insert(key);
  values_.clear();
}

const std::string& SqlitePreferences::SetAsideFile() const {
  static const std::string kNone;
  if (!report_.parkFiles.empty()) return report_.parkFiles.front();
  return report_.strayFiles.empty() ? kNone : report_.strayFiles.front();
}

void SqlitePreferences::NoticeShown() {
  if (noticeInFile_) changedKeys_.emplace(kNoticeKey);
}

bool SqlitePreferences::Flush() {
  if (changedKeys_.empty()) return true;
  try {
    WriteChanges();
  } catch (const DatabaseError& error) {
    // Closing rolls the transaction back, and lets the next flush find a disk that has become writable.
    database_.reset();
    WriteLog(LogLevel::Error, Format("{0} cannot be written: {1}", file_, error.reason));
    // A record that the file refuses would be refused at every flush, and the start's check tries only the records
    // that the file holds.
    if (!IsRegular(file_) || !error.RefusesWrites(file_, Folder())) return false;
    // The notice of a rebuild in the session is of that rebuild alone.
    SetAside earlier = std::exchange(report_, {});
    bool rebuilt = false;
    try {
      rebuilt = Rebuild(error);
    } catch (const FatalError& fatal) {
      WriteLog(LogLevel::Error, fatal.what());
    }
    if (!rebuilt) {
      report_ = std::move(earlier);
      return false;
    }
    changedKeys_.clear();
    if (whenRebuilt_) whenRebuilt_();
    return true;
  }
  changedKeys_.clear();
  return true;
}

// A rebuild that was ended after it had set the old file aside has left its new one complete, and that takes the
// old one's place now. Its record of where the old one went is read with the rest. Anything else in its place is
// never taken.
void SqlitePreferences::FinishRebuild() {
  const std::string rebuilt = file_ + ".rebuilt";
  if (!IsPresent(rebuilt)) return;
  if (!IsRegular(rebuilt)) {
    report_.strayFiles.push_back(MoveAside(rebuilt, ""));
    WriteLog(LogLevel::Error,
             Format("{0} is no regular file, and was moved to {1}", rebuilt, report_.strayFiles.back()));
    return;
  }
  if (IsPresent(file_) || IsPresent(rebuilt + "-journal")) return;
  if (!RenameNoReplace(rebuilt, file_) || !SyncFolder(Folder())) {
    throw FatalError(rebuilt + " cannot be put in the place of " + file_);
  }
  finishedRebuild_ = true;
  WriteLog(LogLevel::Error, Format("{0} was put in place, to finish the rebuild of {1}", rebuilt, file_));
}

// SQLite would play a journal back into whatever prefs.db it finds, so one without its database, or one written for
// another file, is never left for it to find. One that is no regular file could make the first read wait for ever.
void SqlitePreferences::SetAsideStrayJournals() {
  const bool hasDatabase = IsPresent(file_);
  for (const char* suffix : kJournals) {
    const std::string journal = file_ + suffix;
    if (!IsPresent(journal)) continue;
    if (hasDatabase && IsRegular(journal)) {
      // One of ours holds at most each page of its database once, with a few bytes more, so a far larger one is
      // not copied before it is played back.
      const bool fits = SizeOf(journal) <= 2 * SizeOf(file_) + kJournalSlack;
      const std::uint32_t stamp = JournalStampOf(journal);
      if (fits && (stamp == 0 || stamp == StampOf(file_))) continue;
    }
    if (IsRegular(journal) && !HoldsBytes(journal)) {
      std::remove(journal.c_str());
      continue;
    }
    const std::string name = MoveAside(journal, suffix);
    report_.strayFiles.push_back(name);
    WriteLog(LogLevel::Error, Format("{0} belongs to no database here, and was moved to {1}", journal, name));
  }
}

// A hot journal is played back into the database as soon as SQLite reads it, and one from another save would ruin
// this one. So the bytes of both are kept until the database has passed its check, and set aside if it fails.
void SqlitePreferences::KeepCopyBeforeRecovery() {
  const std::string kept = file_ + ".unrecovered";
  // Left by a start that was ended before its check: those are the older bytes.
  if (IsPresent(kept)) return;
  bool hot = false;
  for (const char* suffix : kJournals) {
    std::remove((kept + suffix).c_str());
    hot = hot || HoldsBytes(file_ + suffix);
  }
  if (!hot || !IsRegular(file_)) return;
  bool copied = true;
  for (const char* suffix : kJournals) {
    if (IsPresent(file_ + suffix)) copied = copied && CopyDurably(file_ + suffix, kept + suffix);
  }
  // Last, since its presence says that the journals beside it are whole.
  copied = copied && CopyDurably(file_, kept) && SyncFolder(Folder());
  if (copied) return;
  RemoveWithJournals(kept);
  WriteLog(LogLevel::Error, Format("{0} has a journal to play back, and no copy of the two can be kept", file_));
}

std::optional<SqlitePreferences::DatabaseError> SqlitePreferences::Load() {
  if (!IsRegular(file_)) throw DatabaseError{SQLITE_NOTADB, "it is not a regular file"};
  Database database(file_);
  const std::vector<Database::Row> faults = database.Run("PRAGMA integrity_check(1)");
  if (faults != std::vector<Database::Row>{{"ok"}}) throw DatabaseError{SQLITE_CORRUPT, "it fails its integrity check"};
  // The first flush makes the file whole, with its table, so an empty one is no save of ours.
  if (database.Run("PRAGMA page_count") == std::vector<Database::Row>{{"0"}}) {
    throw DatabaseError{SQLITE_NOTADB, "it is empty"};
  }
  std::optional<std::string> notice;
  if (!database.Run("SELECT name FROM sqlite_master WHERE name = 'prefs'").empty()) {
    for (Database::Row& row : database.Run("SELECT key, value FROM prefs")) {
      if (row[0] == kNoticeKey) {
        notice = std::move(row[1]);
      } else {
        values_[row[0]] = std::move(row[1]);
      }
    }
  }
  noticeInFile_ = notice.has_value();
  if (notice || finishedRebuild_) {
    report_.park = SetAside::Park::kCarriedOver;
    // The record is read from the file like any other, so it counts only when it names one of our set-aside files.
    const std::string prefix = "prefs.db.damaged-";
    const std::string_view digits =
        notice ? std::string_view(*notice).substr(std::min(notice->size(), prefix.size())) : std::string_view();
    const bool named = notice && notice->starts_with(prefix) && !digits.empty() && digits.size() <= 19 &&
                       digits.find_first_not_of("0123456789") == digits.npos;
    if (named && IsPresent(Folder() + "/" + *notice)) report_.parkFiles.push_back(Folder() + "/" + *notice);
  }

  // A file that can be read but not written would lose every later save, so what a save writes is tried at once, and
  // undone: every record again, in its place, since a trigger may refuse only one of them, and a record of a text key
  // that none of them has, which a table of other types may refuse.
  try {
    database.Run("BEGIN IMMEDIATE");
    database.Run(kCreateTable);
    database.Put("", "");
    for (const auto& [key, value] : values_) database.Put(key, value);
  } catch (const DatabaseError& error) {
    database.RollBack();
    if (error.RefusesWrites(file_, Folder())) return error;
    return std::nullopt;
  }
  database.RollBack();
  return std::nullopt;
}

// When the file was played back from a journal, what it was before comes first, and then the file as it is: the copy
// may be of another save, left by a start that was ended before its check, so neither is ever deleted.
void SqlitePreferences::SetAsideDamaged(const DatabaseError& damage) {
  values_.clear();
  noticeInFile_ = false;
  report_.park = SetAside::Park::kBegunAfresh;
  report_.parkFiles.clear();
  const std::string kept = file_ + ".unrecovered";
  if (IsPresent(kept)) {
    report_.parkFiles.push_back(MoveAside(kept, ""));
    WriteLog(LogLevel::Error, Format("{0} is damaged ({1}) once its journal was played back; what it was before is "
                                     "kept as {2}",
                                     file_, damage.reason, report_.parkFiles.back()));
  }
  report_.parkFiles.push_back(MoveAside(file_, ""));
  WriteLog(LogLevel::Error,
           Format("{0} is damaged ({1}) and was moved to {2}", file_, damage.reason, report_.parkFiles.back()));
}

// The new file is complete and durable before the old one moves, so that an end at any step leaves one of them in
// place, or the new one ready to take it at the next start.
// The name of the old file's place among the set-aside files is chosen first, so that the new file can name it.
bool SqlitePreferences::Rebuild(const DatabaseError& refusal) {
  const std::string rebuilt = file_ + ".rebuilt";
  const std::string aside = FreeSetAsideName();
  try {
    MakeFile(rebuilt, &aside);
  } catch (const DatabaseError& error) {
    RemoveWithJournals(rebuilt);
    WriteLog(LogLevel::Error, Format("{0} cannot be written ({1}), and no new one can be made ({2})", file_,
                                     refusal.reason, error.reason));
    return false;
  }
  Step(RebuildStep::kCopyWritten);
  database_.reset();
  if (!MoveAsideAs(file_, aside)) {
    RemoveWithJournals(rebuilt);
    WriteLog(LogLevel::Error,
             Format("{0} cannot be written ({1}), and cannot be moved to {2}", file_, refusal.reason, aside));
    return false;
  }
  Step(RebuildStep::kOldSetAside);
  if (!RenameNoReplace(rebuilt, file_) || !SyncFolder(Folder())) {
    throw FatalError(rebuilt + " cannot be put in the place of " + file_);
  }
  Step(RebuildStep::kCopyInPlace);
  noticeInFile_ = true;
  report_.park = SetAside::Park::kCarriedOver;
  report_.parkFiles.push_back(aside);
  WriteLog(LogLevel::Error,
           Format("{0} cannot be written ({1}), so its records went into a new one, and it was moved to {2}", file_,
                  refusal.reason, aside));
  return true;
}

// The highest number in use, so that the last file set aside is always the one with the highest.
std::uint64_t SqlitePreferences::LastSetAsideNumber() const {
  const std::string prefix = "prefs.db.damaged-";
  std::uint64_t last = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(Folder(), error)) {
    const std::string name = entry.path().filename();
    if (!name.starts_with(prefix)) continue;
    std::uint64_t number = 0;
    const auto [end, fault] = std::from_chars(name.data() + prefix.size(), name.data() + name.size(), number);
    if (fault == std::errc() && number <= kMostSetAsideNumber) last = std::max(last, number);
  }
  return last;
}

// One that neither a file nor a journal of one has.
std::string SqlitePreferences::FreeSetAsideName() const {
  for (std::uint64_t number = LastSetAsideNumber() + 1;; ++number) {
    const std::string name = Format("{0}.damaged-{1}", file_, number);
    bool taken = IsPresent(name);
    for (const char* suffix : kJournals) taken = taken || IsPresent(name + suffix);
    if (!taken) return name;
  }
}

// Answers false, with errno, when a rename fails. The journals go first: once the database has passed its check it
// needs none of them, and a journal left behind would be played back into the file that takes its place.
bool SqlitePreferences::MoveAsideAs(const std::string& from, const std::string& name) const {
  for (const char* suffix : kJournals) {
    if (IsPresent(from + suffix) && !RenameNoReplace(from + suffix, name + suffix)) return false;
  }
  if (!RenameNoReplace(from, name)) return false;
  if (!SyncFolder(Folder())) throw FatalError(from + " cannot be moved out of the way durably");
  return true;
}

// To the next free number, with `suffix` for a journal on its own; a database takes its journals along. Answers the
// new name.
std::string SqlitePreferences::MoveAside(const std::string& from, std::string_view suffix) const {
  // A name is taken between the look and the rename only by another program, which the lock does not stop.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name = FreeSetAsideName() + std::string(suffix);
    const bool moved = suffix.empty() ? MoveAsideAs(from, name) : RenameNoReplace(from, name);
    if (moved && (suffix.empty() || SyncFolder(Folder()))) return name;
    if (errno != EEXIST) break;
  }
  throw FatalError(from + " cannot be moved out of the way");
}

// Written whole under its own name and synced, folder and all, so that a rename puts a complete file in place. A
// rebuild's file holds the records, and the record that names where the old one goes.
void SqlitePreferences::MakeFile(const std::string& path, const std::string* setAside) const {
  RemoveWithJournals(path);
  {
    Database database(path);
    database.Run("BEGIN IMMEDIATE");
    database.Run(kCreateTable);
    database.Run(Format("PRAGMA user_version = {0}", NewStamp()).c_str());
    if (setAside) {
      for (const auto& [key, value] : values_) database.Put(key, value);
      database.Put(kNoticeKey, std::filesystem::path(*setAside).filename().string());
    }
    database.Run("COMMIT");
  }
  if (!SyncFile(path) || !SyncFolder(Folder())) throw DatabaseError{SQLITE_IOERR, "it cannot be synced"};
}

// Made under another name and then renamed, so that no one ever finds an empty prefs.db.
void SqlitePreferences::CreateFile() {
  const std::string fresh = file_ + ".new";
  MakeFile(fresh, nullptr);
  if (std::rename(fresh.c_str(), file_.c_str()) != 0 || !SyncFolder(Folder())) {
    throw DatabaseError{SQLITE_CANTOPEN, "it cannot be put in place"};
  }
}

void SqlitePreferences::WriteChanges() {
  if (!database_) {
    if (!Files::Exists(file_)) CreateFile();
    database_ = std::make_unique<Database>(file_);
  }
  database_->Run("BEGIN IMMEDIATE");
  database_->Run(kCreateTable);
  // Files made before there were numbers get theirs.
  if (database_->Run("PRAGMA user_version") == std::vector<Database::Row>{{"0"}}) {
    database_->Run(Format("PRAGMA user_version = {0}", NewStamp()).c_str());
  }
  for (const std::string& key : changedKeys_) {
    if (const auto entry = values_.find(key); entry != values_.end()) {
      database_->Put(key, entry->second);
    } else {
      database_->Run("DELETE FROM prefs WHERE key = ?", {key});
    }
  }
  database_->Run("COMMIT");
  if (changedKeys_.contains(kNoticeKey)) noticeInFile_ = false;
}

void SqlitePreferences::Step(RebuildStep step) const {
  if (afterStep_) afterStep_(step);
}

}  // namespace fm
