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
  // The durable steps of a rebuild, in their order. The game may be ended after any of them and still find its park.
  enum class RebuildStep { kCopyWritten, kOldSetAside, kCopyInPlace };
  // Called after each step; only tests pass one.
  using StepHook = void (*)(RebuildStep);

  // Locks the folder and reads everything. A damaged database is moved to a new name, and the preferences start empty.
  // One that can be read but not written is moved as well, once what it held has been written into a new one. One that
  // is whole but cannot be read is a FatalError.
  explicit SqlitePreferences(const std::string& folder, StepHook afterStep = nullptr);
  ~SqlitePreferences() override;

  std::optional<std::string> Get(std::string_view key) const override;
  void SetString(std::string_view key, std::string value) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  bool Flush() override;

  const std::string& Folder() const { return folder_.Path(); }
  // Where a damaged database, or a journal, was moved to at this start; empty when there was none.
  const std::string& SetAsideFile() const { return setAsideFile_; }
  // Whether the records of the file set aside were carried over into the new one.
  bool RecordsCarriedOver() const { return recordsCarriedOver_; }
  // Whether what was set aside is only a journal that belonged to no database here, the park being as it was.
  bool OnlyJournalSetAside() const { return onlyJournalSetAside_; }

 private:
  class Database;
  struct DatabaseError;

  void FinishRebuild();
  void SetAsideStrayJournals();
  void KeepCopyBeforeRecovery();
  // Answers why the file refuses to be written, when it does.
  std::optional<DatabaseError> Load();
  void SetAsideDamaged(const DatabaseError& damage);
  void Rebuild(const DatabaseError& refusal);
  int LastSetAsideNumber() const;
  std::string NextSetAsideName() const;
  void SetAside();
  void MakeFile(const std::string& path, bool withRecords) const;
  void CreateFile();
  void WriteChanges();
  void Step(RebuildStep step) const;

  DataFolder folder_;
  std::string file_;
  StepHook afterStep_;
  std::string setAsideFile_;
  bool recordsCarriedOver_ = false;
  bool onlyJournalSetAside_ = false;
  std::unique_ptr<Database> database_;
  std::map<std::string, std::string, std::less<>> values_;
  std::set<std::string, std::less<>> changedKeys_;
};

}  // namespace fm
