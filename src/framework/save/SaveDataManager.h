// Small records in the preferences, each as JSON under one key. Every write is flushed at once, unless a SaveBatch is
// open.
#pragma once

#include "engine/json/Record.h"
#include "engine/platform/Preferences.h"

namespace fm {

class SaveDataManager {
 public:
  void Init() {}

  void SetString(std::string_view keyword, std::string value);
  std::string GetString(std::string_view keyword) const;
  void SetInteger(std::string_view keyword, int val);
  int GetInteger(std::string_view keyword) const;
  bool HasKey(std::string_view keyword) const;

  template <class T>
  void SetData(std::string_view keyword, const T& data) {
    SetString(keyword, ToJson(data));
  }
  // None when the key is missing, holds "{}", or holds a text that is no T. The last is logged.
  template <class T>
  std::optional<T> GetData(std::string_view keyword) const {
    const std::optional<std::string> text = RecordText(keyword);
    if (!text) return std::nullopt;
    std::optional<T> record = FromJson<T>(*text);
    if (!record) ReportUnreadable(keyword);
    return record;
  }

  void Remove(std::string_view keyword);
  void RemoveAll();
  // Deletes every key without flushing.
  void ResetAllData();

  // For those who write the preferences directly. False when storing failed; the changes then go with the next flush.
  // Inside a batch it only answers true, since the batch flushes when it ends.
  bool Flush();
  // Why the latest flush that failed did.
  Preferences::Fault LastFault() const;

 private:
  friend class SaveBatch;

  static std::optional<std::string> RecordText(std::string_view keyword);
  static void ReportUnreadable(std::string_view keyword);

  int openBatches_ = 0;
};

// Holds the store's flushes back until it ends, so that what is written meanwhile is stored all together or not at all.
// Batches nest, and the outermost one flushes.
class SaveBatch {
 public:
  explicit SaveBatch(SaveDataManager& store);
  ~SaveBatch() { End(); }
  SaveBatch(const SaveBatch&) = delete;
  SaveBatch& operator=(const SaveBatch&) = delete;

  // Ends the batch ahead of its scope, and answers as Flush does. A second call repeats the answer.
  bool End();

 private:
  SaveDataManager& store_;
  std::optional<bool> result_;
};

}  // namespace fm
