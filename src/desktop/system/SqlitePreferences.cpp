#include "desktop/system/SqlitePreferences.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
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

}  // namespace

struct SqlitePreferences::DatabaseError {
  // A plain SQLITE_ERROR from our fixed statements means that the table is not ours.
  bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }
  // The file itself refuses our writes, as opposed to a disk that is full or read-only: a table of another layout, or a
  // header that allows reading only.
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
    const int result = sqlite3_open(file.c_str(), &connection);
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

  // Ends an open transaction, if there is one, undoing it.
  void RollBack() noexcept { sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

 private:
  int Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    throw DatabaseError{result & 0xff, sqlite3_errmsg(connection_.get())};
  }

  Owned<sqlite3, sqlite3_close> connection_;
};

SqlitePreferences::SqlitePreferences(const std::string& folder) : folder_(folder), file_(Folder() + "/prefs.db") {
  std::optional<DatabaseError> refusal;
  try {
    if (Files::Exists(file_)) refusal = Load();
  } catch (const DatabaseError& error) {
    if (!error.IsDamage()) throw FatalError(Format("{0} cannot be read: {1}", file_, error.reason));
    SetAside();
    WriteLog(LogLevel::Error, Format("{0} is damaged ({1}) and was moved to {2}", file_, error.reason, setAsideFile_));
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

bool SqlitePreferences::Flush() {
  if (changedKeys_.empty()) return true;
  try {
    WriteChanges();
  } catch (const DatabaseError& error) {
    // Closing rolls the transaction back, and lets the next flush find a disk that has become writable.
    database_.reset();
    WriteLog(LogLevel::Error, Format("{0} cannot be written: {1}", file_, error.reason));
    return false;
  }
  changedKeys_.clear();
  return true;
}

std::optional<SqlitePreferences::DatabaseError> SqlitePreferences::Load() {
  Database database(file_);
  const std::vector<Database::Row> faults = database.Run("PRAGMA integrity_check(1)");
  if (faults != std::vector<Database::Row>{{"ok"}}) throw DatabaseError{SQLITE_CORRUPT, "it fails its integrity check"};
  // The first flush makes the file whole, with its table, so an empty one is no save of ours.
  if (database.Run("PRAGMA page_count") == std::vector<Database::Row>{{"0"}}) {
    throw DatabaseError{SQLITE_NOTADB, "it is empty"};
  }
  if (!database.Run("SELECT name FROM sqlite_master WHERE name = 'prefs'").empty()) {
    for (Database::Row& row : database.Run("SELECT key, value FROM prefs")) values_[row[0]] = std::move(row[1]);
  }

  // A file that can be read but not written would lose every later save, so a flush's statements are tried at once,
  // and undone.
  try {
    database.Run("BEGIN IMMEDIATE");
    database.Run(kCreateTable);
    database.Run("DELETE FROM prefs WHERE key = ?", {""});
    database.Run("INSERT INTO prefs(key, value) VALUES(?, ?)", {"", ""});
  } catch (const DatabaseError& error) {
    database.RollBack();
    if (error.RefusesWrites(file_, Folder())) return error;
    return std::nullopt;
  }
  database.RollBack();
  return std::nullopt;
}

void SqlitePreferences::Rebuild(const DatabaseError& refusal) {
  SetAside();
  recordsCarriedOver_ = true;
  for (const auto& [key, value] : values_) changedKeys_.insert(key);
  WriteLog(LogLevel::Error,
           Format("{0} cannot be written ({1}), so it was moved to {2}, and its records go into a new one", file_,
                  refusal.reason, setAsideFile_));
  Flush();
}

void SqlitePreferences::SetAside() {
  int number = 1;
  do {
    setAsideFile_ = Format("{0}.damaged-{1}", file_, number++);
  } while (Files::Exists(setAsideFile_));
  if (std::rename(file_.c_str(), setAsideFile_.c_str()) != 0) {
    throw FatalError(file_ + " is damaged, and cannot be moved out of the way");
  }
  for (const char* suffix : {"-journal", "-wal"})
    std::rename((file_ + suffix).c_str(), (setAsideFile_ + suffix).c_str());
}

// Made under another name and then renamed, so that no one ever finds an empty prefs.db.
void SqlitePreferences::CreateFile() {
  const std::string fresh = file_ + ".new";
  for (const std::string& stale : {fresh, fresh + "-journal"}) std::remove(stale.c_str());
  Database(fresh).Run(kCreateTable);
  if (std::rename(fresh.c_str(), file_.c_str()) != 0) throw DatabaseError{SQLITE_CANTOPEN, "it cannot be put in place"};
}

void SqlitePreferences::WriteChanges() {
  if (!database_) {
    if (!Files::Exists(file_)) CreateFile();
    database_ = std::make_unique<Database>(file_);
  }
  database_->Run("BEGIN IMMEDIATE");
  database_->Run(kCreateTable);
  for (const std::string& key : changedKeys_) {
    database_->Run("DELETE FROM prefs WHERE key = ?", {key});
    if (const auto entry = values_.find(key); entry != values_.end()) {
      database_->Run("INSERT INTO prefs(key, value) VALUES(?, ?)", {key, entry->second});
    }
  }
  database_->Run("COMMIT");
}

}  // namespace fm
