// Preferences in the table prefs(key, value) of the data folder's prefs.db. A flush is one durable transaction.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "desktop/system/DataFolder.h"
#include "engine/core/Files.h"
#include "engine/platform/Preferences.h"

namespace fm {

class SqlitePreferences final : public Preferences {
 public:
  // The most that one record may hold. A late game's park is about 11 KB, and the largest records are parks; one past
  // this is no record of the game's, and is kept under another key without ever being handed to the game, whose reading
  // of it could cost gigabytes.
  static constexpr std::size_t kMostRecordBytes = 16 << 20;

  // The durable steps of a rebuild, in their order. The game may be ended after any of them and still find its park.
  enum class RebuildStep { kCopyWritten, kOldSetAside, kCopyInPlace };
  // Called after each step; only tests pass one.
  using StepHook = void (*)(RebuildStep);

  // What became of the park, and which files were moved out of the way, for the notice to the player.
  struct SetAside {
    enum class Park {
      kAsItWas,
      // The file could not be read, and a new park begins.
      kBegunAfresh,
      // The file could not be written, and its records went into a new one.
      kCarriedOver,
    };
    Park park = Park::kAsItWas;
    // Where the park's own file went, and the copy of it kept before a journal was played back; a rebuild that a
    // later start finished may name none, when its old file is no longer there.
    std::vector<std::string> parkFiles;
    // Journals, links and other files in the place of the save's that belonged to no save here.
    std::vector<std::string> strayFiles;
    // Whether there was a save in the folder at start.
    bool parkFound = true;
    // The keys of records larger than any that the game writes, which the game goes on without, kept under the new keys
    // that follow them: {"playerData", "playerData.unreadable"}.
    std::vector<std::pair<std::string, std::string>> unreadableRecords;
    // Whether the save was removed or replaced while the game ran, and a flush wrote every record anew.
    bool rewritten = false;

    bool IsNews() const {
      return park != Park::kAsItWas || !strayFiles.empty() || !unreadableRecords.empty() || rewritten;
    }
  };

  // Locks the folder and reads everything. A damaged database is moved to a new name, and the preferences start empty.
  // One that can be read but not written, or that holds more than the game's table, is moved as well, once what it
  // held has been written into a new one. One that is whole but cannot be read is a FatalError. No rename in the folder
  // replaces a file.
  explicit SqlitePreferences(const std::string& folder, StepHook afterStep = nullptr);
  ~SqlitePreferences() override;

  std::optional<std::string> Get(std::string_view key) const override;
  void SetString(std::string_view key, std::string value) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  // A file that refuses the flush, as a trigger or a table of another layout may refuse a record that it did not hold
  // at start, is rebuilt at once with every record, and `whenRebuilt` is called; then the flush has succeeded. So it is
  // when the flush found the save removed, or something else in its place, and wrote every record anew.
  bool Flush() override;
  Fault LastFault() const override { return lastFault_; }

  const std::string& Folder() const { return folder_.Path(); }
  // What this start did, or what the latest flush since that told of did.
  const SetAside& Report() const { return report_; }
  // The park's file that was set aside, or else the first stray file; empty when there was none.
  const std::string& SetAsideFile() const;
  bool RecordsCarriedOver() const { return report_.park == SetAside::Park::kCarriedOver; }
  // Whether only files that belonged to no save here were set aside, the park being as it was.
  bool OnlyStrayFilesSetAside() const { return report_.park == SetAside::Park::kAsItWas && report_.IsNews(); }
  // The new file of a rebuild asks for its notice at every start until this is called and a flush follows.
  void NoticeShown();
  void WhenRebuilt(std::function<void()> callback) { whenRebuilt_ = std::move(callback); }

 private:
  class Database;
  struct DatabaseError;

  std::string RebuiltFile() const { return file_ + ".rebuilt"; }
  void FinishRebuild();
  void SetAsideStrayJournals();
  void KeepCopyBeforeRecovery();
  // Answers why the file refuses to be written, when it does.
  std::optional<DatabaseError> Load();
  void SetAsideDamaged(const DatabaseError& damage);
  // Answers whether the records are in a new file that has taken the old one's place, or will at the next flush.
  bool Rebuild(const DatabaseError& refusal);
  bool PutRebuiltInPlace() const;
  std::uint64_t LastSetAsideNumber() const;
  std::string FreeSetAsideName() const;
  std::string MoveAside(const std::string& from, std::string_view suffix) const;
  bool MoveAsideAs(const std::string& from, const std::string& name) const;
  // The record of where the old file went, in a rebuild's new file.
  std::optional<std::string> NoticeIn(const std::string& file) const;
  // With every record, and the file number `stamp`, or a new one for 0.
  void MakeFile(const std::string& path, std::uint32_t stamp) const;
  void OpenNewFile();
  void WriteChanges();
  void Step(RebuildStep step) const;

  DataFolder folder_;
  std::string file_;
  StepHook afterStep_;
  SetAside report_;
  std::function<void()> whenRebuilt_;
  // Whether this start put a rebuild's new file in place.
  bool finishedRebuild_ = false;
  // Whether a rebuild's new file waits beside the save's place for the next flush to put it there.
  bool rebuiltOutOfPlace_ = false;
  // A rebuild's record of where the old file went, which the file holds until its notice has been shown.
  std::optional<std::string> notice_;
  // The file that the game reads and writes, to tell when somebody else has removed or replaced it.
  Files::Entry opened_;
  Fault lastFault_ = Fault::kNone;
  // What a flush found in the save's place, for the report once it has succeeded.
  SetAside news_;
  std::unique_ptr<Database> database_;
  std::map<std::string, std::string, std::less<>> values_;
  std::set<std::string, std::less<>> changedKeys_;
};

}  // namespace fm
