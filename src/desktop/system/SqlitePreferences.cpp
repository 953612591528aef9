#include "desktop/system/SqlitePreferences.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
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
// The whole schema of a file of ours, as SQLite keeps it: the table and the index of its key.
constexpr std::string_view kTableSql = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)";
constexpr const char* kJournals[] = {"-journal", "-wal"};

// The record that a rebuild puts into its new file, naming where the old one went. It asks for the notice to the
// player at every start until the notice has been shown, and the game never sees it.
constexpr std::string_view kNoticeKey = "setAsideFile";

// Set-aside numbers above this are none of ours, and the next number always fits.
constexpr std::uint64_t kMostSetAsideNumber = 1'000'000'000'000'000'000;
constexpr std::string_view kSetAsidePrefix = "prefs.db.damaged-";

bool HoldsBytes(const std::string& path) {
  const Files::Entry entry = Files::Look(path);
  return entry.IsRegular() && entry.size > 0;
}

// Four bytes in the order that SQLite writes them, from where a file holds them; 0 when it holds none there.
std::uint32_t ReadNumber(int descriptor, off_t offset) {
  unsigned char bytes[4] = {};
  if (pread(descriptor, bytes, sizeof bytes, offset) != sizeof bytes) return 0;
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

// Each of our files has a number of its own in the header's user version, at byte 60, and a journal holds the first
// page of the file that it was written for: its header, then after its first sector records of a page number, the
// page and a checksum. A rebuild's new file takes the number of the file that it replaces. The answer is 0 for a file
// or journal without a number, which tells nothing.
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

std::uint32_t NewStamp() {
  std::random_device random;
  return std::uniform_int_distribution<std::uint32_t>(1, INT32_MAX)(random);
}

void RemoveWithJournals(const std::string& file) {
  for (const char* suffix : kJournals) std::remove((file + suffix).c_str());
  std::remove(file.c_str());
}

// The number that a set-aside file's name ends in, or none for any other name.
std::optional<std::uint64_t> SetAsideNumber(std::string_view name) {
  if (!name.starts_with(kSetAsidePrefix)) return std::nullopt;
  std::uint64_t number = 0;
  const auto [end, fault] = std::from_chars(name.data() + kSetAsidePrefix.size(), name.data() + name.size(), number);
  if (fault != std::errc() || number == 0 || number > kMostSetAsideNumber) return std::nullopt;
  return number;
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
  // A file size limit counts as a full disk: the file can grow no more.
  Fault Kind() const {
    if (code == SQLITE_FULL || error == ENOSPC || error == EDQUOT || error == EFBIG) return Fault::kDiskFull;
    if (code == SQLITE_READONLY || code == SQLITE_CANTOPEN || code == SQLITE_PERM || code == SQLITE_AUTH ||
        error == EROFS || error == EACCES || error == EPERM) {
      return Fault::kCannotWrite;
    }
    return Fault::kOther;
  }

  int code;
  std::string reason;
  // errno, where the system said more.
  int error = 0;
};

// Every failure is a DatabaseError.
class SqlitePreferences::Database {
 public:
  using Row = std::vector<std::string>;

  explicit Database(const std::string& file, int mode = SQLITE_OPEN_READWRITE) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &connection, mode | SQLITE_OPEN_NOFOLLOW, nullptr);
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
    throw DatabaseError{result & 0xff, sqlite3_errmsg(connection_.get()), sqlite3_system_errno(connection_.get())};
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
    if (Files::Look(file_).IsPresent()) {
      refusal = Load();
      RemoveWithJournals(file_ + ".unrecovered");
    } else {
      report_.parkFound = false;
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
  if (notice_) changedKeys_.emplace(kNoticeKey);
}

bool SqlitePreferences::Flush() {
  if (changedKeys_.empty() && !rebuiltOutOfPlace_) return true;
  try {
    WriteChanges();
  } catch (const DatabaseError& error) {
    // Closing rolls the transaction back, and lets the next flush find a disk that has become writable.
    database_.reset();
    lastFault_ = error.Kind();
    WriteLog(LogLevel::Error, Format("{0} cannot be written: {1}", file_, error.reason));
    // A record that the file refuses would be refused at every flush, and the start's check tries only the records
    // that the file holds.
    if (!Files::Look(file_).IsRegular() || !error.RefusesWrites(file_, Folder())) return false;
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
    if (whenRebuilt_) whenRebuilt_();
  } catch (const FatalError& fatal) {
    // A file in the save's place that cannot be moved out of the way.
    database_.reset();
    lastFault_ = Fault::kCannotWrite;
    WriteLog(LogLevel::Error, fatal.what());
    return false;
  }
  changedKeys_.clear();
  lastFault_ = Fault::kNone;
  // What this flush found in the save's place, once the records are safe.
  if (news_.IsNews()) {
    report_ = std::exchange(news_, {});
    if (whenRebuilt_) whenRebuilt_();
  }
  return true;
}

// A rebuild that was ended after its new file was complete has left that file under its own name, and it takes the old
// one's place now, as the rebuild would have: when there is no save, or when it is the rebuild of the save that is
// there, or of the one that its record says was set aside. Its record of where the old one went is read with the rest.
// Anything else at its name is set aside, never taken and never deleted.
void SqlitePreferences::FinishRebuild() {
  const std::string rebuilt = RebuiltFile();
  const Files::Entry entry = Files::Look(rebuilt);
  if (!entry.IsPresent()) return;
  const bool hasJournal = Files::Look(rebuilt + "-journal").IsPresent() || Files::Look(rebuilt + "-wal").IsPresent();
  const bool hasPark = Files::Look(file_).IsPresent();
  // Ours is written whole before it takes its name, so that it never has a journal.
  const bool whole = entry.IsRegular() && !hasJournal;
  const std::uint32_t stamp = whole ? StampOf(rebuilt) : 0;
  const std::optional<std::string> notice = whole ? NoticeIn(rebuilt) : std::nullopt;
  const std::string named = notice && SetAsideNumber(*notice) ? Folder() + "/" + *notice : "";
  const bool ofThePark = hasPark && stamp != 0 && stamp == StampOf(file_);
  const bool ofTheSetAside = hasPark && stamp != 0 && !named.empty() && stamp == StampOf(named);
  if (whole && (!hasPark || ofThePark || ofTheSetAside)) {
    if (ofThePark) {
      // The old file, which the rebuild had yet to set aside under the name that its new file gives.
      const bool free = !named.empty() && !Files::Look(named).IsPresent();
      const std::string aside = free && MoveAsideAs(file_, named) ? named : MoveAside(file_, "");
      if (aside != named) report_.parkFiles.push_back(aside);
    } else if (hasPark) {
      report_.strayFiles.push_back(MoveAside(file_, ""));
      WriteLog(LogLevel::Error,
               Format("{0} is no save of this folder's, and was moved to {1}", file_, report_.strayFiles.back()));
    }
    if (!PutRebuiltInPlace()) throw FatalError(rebuilt + " cannot be put in the place of " + file_);
    finishedRebuild_ = true;
    WriteLog(LogLevel::Error, Format("{0} was put in place, to finish the rebuild of {1}", rebuilt, file_));
    return;
  }
  const std::string name = MoveAside(rebuilt, "");
  // Without a save beside it, it may hold a park, which is not taken: a new one begins.
  if (!hasPark && entry.IsRegular()) {
    report_.park = SetAside::Park::kBegunAfresh;
    report_.parkFiles.push_back(name);
  } else {
    report_.strayFiles.push_back(name);
  }
  WriteLog(LogLevel::Error, Format("{0} is no whole rebuild of this save, and was moved to {1}", rebuilt, name));
}

// SQLite would play a journal back into whatever prefs.db it finds, so one without its database, or one written for
// another file, is never left for it to find. One that is no regular file could make the first read wait for ever. The
// save is never in write-ahead mode, so a log of that mode beside it is always another's.
void SqlitePreferences::SetAsideStrayJournals() {
  const Files::Entry database = Files::Look(file_);
  for (const std::string_view suffix : kJournals) {
    const std::string journal = file_ + std::string(suffix);
    const Files::Entry entry = Files::Look(journal);
    if (!entry.IsPresent()) continue;
    // Nothing to play back.
    if (entry.IsRegular() && entry.size == 0) {
      std::remove(journal.c_str());
      continue;
    }
    if (suffix == "-journal" && database.IsPresent() && entry.IsRegular()) {
      // One of ours holds at most each page of its database once, with a few bytes more, so a far larger one is
      // not copied before it is played back.
      const bool fits = entry.size <= 2 * database.size + kJournalSlack;
      const std::uint32_t stamp = JournalStampOf(journal);
      if (fits && (stamp == 0 || stamp == StampOf(file_))) continue;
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
  if (const Files::Entry copy = Files::Look(kept); copy.IsPresent()) {
    // Left by a start that was ended before its check: the older bytes of this very save.
    const std::uint32_t stamp = copy.IsRegular() ? StampOf(kept) : 0;
    if (stamp != 0 && stamp == StampOf(file_)) return;
    report_.strayFiles.push_back(MoveAside(kept, ""));
    WriteLog(LogLevel::Error,
             Format("{0} is no copy of this save, and was moved to {1}", kept, report_.strayFiles.back()));
  }
  // A copy's journals are written before it, so without it they are of a copy that was never finished.
  for (const char* suffix : kJournals) std::remove((kept + suffix).c_str());
  if (!HoldsBytes(file_ + "-journal") || !Files::Look(file_).IsRegular()) return;
  // Last, since its presence says that the journal beside it is whole.
  const bool copied = Files::CopyNew(file_ + "-journal", kept + "-journal") && Files::CopyNew(file_, kept);
  if (copied) return;
  RemoveWithJournals(kept);
  WriteLog(LogLevel::Error, Format("{0} has a journal to play back, and no copy of the two can be kept", file_));
}

std::optional<SqlitePreferences::DatabaseError> SqlitePreferences::Load() {
  if (!Files::Look(file_).IsRegular()) throw DatabaseError{SQLITE_NOTADB, "it is not a regular file"};
  Database database(file_);
  const std::vector<Database::Row> faults = database.Run("PRAGMA integrity_check(1)");
  if (faults != std::vector<Database::Row>{{"ok"}}) throw DatabaseError{SQLITE_CORRUPT, "it fails its integrity check"};
  // The first flush makes the file whole, with its table, so an empty one is no save of ours.
  if (database.Run("PRAGMA page_count") == std::vector<Database::Row>{{"0"}}) {
    throw DatabaseError{SQLITE_NOTADB, "it is empty"};
  }
  // Another program may have turned it to write-ahead mode, whose log the next start would take for another's. Going
  // back keeps every record; a file that cannot be written stays as it is, and is judged below.
  if (database.Run("PRAGMA journal_mode") == std::vector<Database::Row>{{"wal"}}) {
    try {
      database.Run("PRAGMA journal_mode = DELETE");
    } catch (const DatabaseError& error) {
      WriteLog(LogLevel::Error, Format("{0} stays in write-ahead mode: {1}", file_, error.reason));
    }
  }
  // A trigger or a view may make a write do nothing, or undo it, without a word; an index or a table of another layout
  // may refuse it. So anything beyond the game's own table makes the file another's.
  bool ours = true;
  for (const Database::Row& row : database.Run("SELECT type, name, tbl_name, coalesce(sql, '') FROM sqlite_master")) {
    ours = ours && (row == Database::Row{"table", "prefs", "prefs", std::string(kTableSql)} ||
                    row == Database::Row{"index", "sqlite_autoindex_prefs_1", "prefs", ""});
  }
  std::optional<std::string> notice;
  std::vector<Database::Row> oversized;
  if (!database.Run("SELECT name FROM sqlite_master WHERE name = 'prefs'").empty()) {
    for (Database::Row& row : database.Run("SELECT key, value FROM prefs")) {
      if (row[0] == kNoticeKey) {
        notice = std::move(row[1]);
      } else if (row[1].size() > kMostRecordBytes && row[0].find(".unreadable") == std::string::npos) {
        report_.unreadableRecords.emplace_back(row[0], "");
        oversized.push_back(std::move(row));
      } else {
        values_[row[0]] = std::move(row[1]);
      }
    }
  }
  // Kept, as they are, under a key that the game does not read, which the next flush moves them to, and where they
  // stay, unread and untold.
  for (std::size_t at = 0; at < oversized.size(); ++at) {
    const std::string& key = oversized[at][0];
    std::string kept = key + ".unreadable";
    for (int copy = 2; values_.contains(kept); ++copy) kept = Format("{0}.unreadable.{1}", key, copy);
    values_[kept] = std::move(oversized[at][1]);
    changedKeys_.insert(key);
    changedKeys_.insert(kept);
    report_.unreadableRecords[at].second = kept;
    WriteLog(LogLevel::Error, Format("{0} holds more than any record of the game's under {1}, which is kept under {2}",
                                     file_, key, kept));
  }
  notice_ = notice;
  opened_ = Files::Look(file_);
  if (notice || finishedRebuild_) {
    report_.park = SetAside::Park::kCarriedOver;
    // The record is read from the file like any other, so it counts only when it names one of our set-aside files.
    const std::string named = notice && SetAsideNumber(*notice) ? Folder() + "/" + *notice : "";
    if (!named.empty() && Files::Look(named).IsPresent()) report_.parkFiles.push_back(named);
  }
  if (!ours) return DatabaseError{SQLITE_ERROR, "it holds more than the game's own table"};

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

// When the file was played back from a journal, what it was before comes first, and then the file as it is.
void SqlitePreferences::SetAsideDamaged(const DatabaseError& damage) {
  values_.clear();
  notice_.reset();
  opened_ = {};
  report_.park = SetAside::Park::kBegunAfresh;
  report_.parkFiles.clear();
  const std::string kept = file_ + ".unrecovered";
  if (Files::Look(kept).IsPresent()) {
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
// place, or the new one ready to take it at the next start. The name of the old file's place among the set-aside files
// is chosen first, so that the new file can name it.
bool SqlitePreferences::Rebuild(const DatabaseError& refusal) {
  const std::string rebuilt = RebuiltFile();
  // Whatever stands at the new file's name is not this rebuild's, and may be all that is left of a park.
  if (Files::Look(rebuilt).IsPresent()) {
    report_.strayFiles.push_back(MoveAside(rebuilt, ""));
    WriteLog(LogLevel::Error,
             Format("{0} was in the way of a rebuild, and was moved to {1}", rebuilt, report_.strayFiles.back()));
  }
  const std::string aside = FreeSetAsideName();
  const std::optional<std::string> notice = std::exchange(notice_, std::filesystem::path(aside).filename().string());
  try {
    MakeFile(rebuilt, StampOf(file_));
  } catch (const DatabaseError& error) {
    notice_ = notice;
    WriteLog(LogLevel::Error, Format("{0} cannot be written ({1}), and no new one can be made ({2})", file_,
                                     refusal.reason, error.reason));
    return false;
  }
  Step(RebuildStep::kCopyWritten);
  database_.reset();
  if (!MoveAsideAs(file_, aside)) {
    notice_ = notice;
    // Only just made, and nobody else's.
    RemoveWithJournals(rebuilt);
    WriteLog(LogLevel::Error,
             Format("{0} cannot be written ({1}), and cannot be moved to {2}", file_, refusal.reason, aside));
    return false;
  }
  Step(RebuildStep::kOldSetAside);
  report_.park = SetAside::Park::kCarriedOver;
  report_.parkFiles.push_back(aside);
  // The records are safe in the new file from here on, which the next flush or start puts in place when it cannot
  // take its place now.
  rebuiltOutOfPlace_ = !PutRebuiltInPlace();
  if (rebuiltOutOfPlace_) {
    WriteLog(LogLevel::Error, Format("{0} cannot be put in the place of {1} yet", rebuilt, file_));
  } else {
    opened_ = Files::Look(file_);
    Step(RebuildStep::kCopyInPlace);
  }
  WriteLog(LogLevel::Error,
           Format("{0} cannot be written ({1}), so its records went into a new one, and it was moved to {2}", file_,
                  refusal.reason, aside));
  return true;
}

bool SqlitePreferences::PutRebuiltInPlace() const {
  if (!Files::RenameNoReplace(RebuiltFile(), file_)) return false;
  Files::SyncFolder(Folder());
  return true;
}

// The highest number in use, so that the last file set aside is always the one with the highest.
std::uint64_t SqlitePreferences::LastSetAsideNumber() const {
  const std::optional<std::vector<std::string>> names = Files::Names(Folder());
  if (!names) throw FatalError(Format("the data folder {0} cannot be listed: {1}", Folder(), std::strerror(errno)));
  std::uint64_t last = 0;
  for (const std::string& name : *names) last = std::max(last, SetAsideNumber(name).value_or(0));
  return last;
}

// One that neither a file nor a journal of one has.
std::string SqlitePreferences::FreeSetAsideName() const {
  for (std::uint64_t number = LastSetAsideNumber() + 1;; ++number) {
    const std::string name = Format("{0}.damaged-{1}", file_, number);
    bool taken = Files::Look(name).IsPresent();
    for (const char* suffix : kJournals) taken = taken || Files::Look(name + suffix).IsPresent();
    if (!taken) return name;
  }
}

// Answers false, with errno, when a rename fails. The journals go first: once the database has passed its check it
// needs none of them, and a journal left behind would be played back into the file that takes its place.
bool SqlitePreferences::MoveAsideAs(const std::string& from, const std::string& name) const {
  for (const char* suffix : kJournals) {
    if (Files::Look(from + suffix).IsPresent() && !Files::RenameNoReplace(from + suffix, name + suffix)) return false;
  }
  if (!Files::RenameNoReplace(from, name)) return false;
  Files::SyncFolder(Folder());
  return true;
}

// To the next free number, with `suffix` for a journal on its own; a database takes its journals along. Answers the
// new name.
std::string SqlitePreferences::MoveAside(const std::string& from, std::string_view suffix) const {
  // A name is taken between the look and the rename only by another program, which the lock does not stop.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name = FreeSetAsideName() + std::string(suffix);
    const bool moved = suffix.empty() ? MoveAsideAs(from, name) : Files::RenameNoReplace(from, name);
    if (moved) {
      Files::SyncFolder(Folder());
      return name;
    }
    if (errno != EEXIST) break;
  }
  throw FatalError(from + " cannot be moved out of the way");
}

std::optional<std::string> SqlitePreferences::NoticeIn(const std::string& file) const {
  try {
    Database database(file, SQLITE_OPEN_READONLY);
    const std::vector<Database::Row> rows =
        database.Run("SELECT value FROM prefs WHERE key = ?", {std::string_view(kNoticeKey)});
    if (!rows.empty()) return rows.front().front();
  } catch (const DatabaseError&) {
  }
  return std::nullopt;
}

// Written whole as a draft and synced, and only then given its name, which it takes only when nothing else has it:
// the file at `path` always holds every record that the game holds, and a rebuild's the record that names where the
// old one goes. It keeps the permission bits of the save that it joins or replaces.
void SqlitePreferences::MakeFile(const std::string& path, std::uint32_t stamp) const {
  const std::optional<std::string> draft = Files::NewDraft(path);
  if (!draft)
    throw DatabaseError{SQLITE_CANTOPEN, Format("{0} cannot be made: {1}", path, std::strerror(errno)), errno};
  try {
    Database database(*draft);
    // A draft is whole or abandoned, so it needs no journal.
    database.Run("PRAGMA journal_mode = MEMORY");
    database.Run("BEGIN IMMEDIATE");
    database.Run(kCreateTable);
    database.Run(Format("PRAGMA user_version = {0}", static_cast<std::int32_t>(stamp ? stamp : NewStamp())).c_str());
    for (const auto& [key, value] : values_) database.Put(key, value);
    if (notice_) database.Put(kNoticeKey, *notice_);
    database.Run("COMMIT");
  } catch (const DatabaseError&) {
    std::remove(draft->c_str());
    throw;
  }
  if (const Files::Entry save = Files::Look(file_); save.IsRegular()) chmod(draft->c_str(), save.mode);
  if (!Files::SyncFile(*draft) || !Files::RenameNoReplace(*draft, path)) {
    const int error = errno;
    std::remove(draft->c_str());
    throw DatabaseError{SQLITE_IOERR, Format("{0} cannot be put in place: {1}", path, std::strerror(error)), error};
  }
  Files::SyncFolder(Folder());
}

void SqlitePreferences::WriteChanges() {
  // A save that was removed or replaced while the game ran is no longer the file that the game has been writing, and
  // the records that it held are in none other.
  const Files::Entry now = Files::Look(file_);
  const bool replaced = opened_.IsPresent() && !now.IsSameAs(opened_);
  if (replaced) {
    database_.reset();
    news_.rewritten = true;
    WriteLog(LogLevel::Error, Format("{0} was removed or replaced while the game ran, and is written anew", file_));
  }
  if (!database_) {
    if (replaced || rebuiltOutOfPlace_ || !now.IsRegular()) OpenNewFile();
    database_ = std::make_unique<Database>(file_);
    opened_ = Files::Look(file_);
  }
  database_->Run("BEGIN IMMEDIATE");
  database_->Run(kCreateTable);
  // Files made before there were numbers get theirs.
  if (database_->Run("PRAGMA user_version") == std::vector<Database::Row>{{"0"}}) {
    database_->Run(Format("PRAGMA user_version = {0}", static_cast<std::int32_t>(NewStamp())).c_str());
  }
  for (const std::string& key : changedKeys_) {
    if (const auto entry = values_.find(key); entry != values_.end()) {
      database_->Put(key, entry->second);
    } else {
      database_->Run("DELETE FROM prefs WHERE key = ?", {key});
    }
  }
  database_->Run("COMMIT");
  if (changedKeys_.contains(kNoticeKey)) notice_.reset();
}

// Puts a file that holds every record in the save's place: the rebuild's new one that could not take it yet, or else a
// new one. Whatever stands there is moved out of the way first, since it is not the file that the game has been
// writing.
void SqlitePreferences::OpenNewFile() {
  if (Files::Look(file_).IsPresent()) {
    news_.strayFiles.push_back(MoveAside(file_, ""));
    WriteLog(LogLevel::Error,
             Format("{0} is no file of the game's, and was moved to {1}", file_, news_.strayFiles.back()));
  }
  if (rebuiltOutOfPlace_) {
    if (!PutRebuiltInPlace()) {
      throw DatabaseError{SQLITE_CANTOPEN,
                          Format("{0} cannot be put in place: {1}", RebuiltFile(), std::strerror(errno)), errno};
    }
    rebuiltOutOfPlace_ = false;
  } else {
    // Its number is its own: the file that the game wrote before is gone, and a journal of it is none of this one's.
    MakeFile(file_, 0);
  }
}

void SqlitePreferences::Step(RebuildStep step) const {
  if (afterStep_) afterStep_(step);
}

}  // namespace fm
