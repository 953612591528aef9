// Preferences in the table prefs(key, value) of the data folder's prefs.db. A flush is one durable transaction.
#pragma once

#include <map>
#include <memory>
#include <set>

#include "desktop/system/DataFolder.h"
#include "engine/platform/Preferences.h"

namespace fm {

class SqlitePreferences final : public Preferences {
 public:
  // Locks the folder and reads everything. A damaged database is moved to a new name, and the preferences start empty.
  // One that can be read but not written is moved as well, and what it held is written into a new one. One that is
  // whole but cannot be read is a FatalError.
  explicit SqlitePreferences(const std::string& folder);
  ~SqlitePreferences() override;

  std::optional<std::string> Get(std::string_view key) const override;
  void SetString(std::string_view key, std::string value) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  bool Flush() override;

  const std::string& Folder() const { return folder_.Path(); }
  // Where a damaged database was moved to at this start; empty when there was none.
  const std::string& SetAsideFile() const { return setAsideFile_; }
  // Whether the records of the file set aside were carried over into the new one.
  bool RecordsCarriedOver() const { return recordsCarriedOver_; }

 private:
  class Database;
  struct DatabaseError;

  // Answers why the file refuses to be written, when it does.
  std::optional<DatabaseError> Load();
  void Rebuild(const DatabaseError& refusal);
  void SetAside();
  void CreateFile();
  void WriteChanges();

  DataFolder folder_;
  std::string file_;
  std::string setAsideFile_;
  bool recordsCarriedOver_ = false;
  std::unique_ptr<Database> database_;
  std::map<std::string, std::string, std::less<>> values_;
  std::set<std::string, std::less<>> changedKeys_;
};

}  // namespace fm
