/*
 * Passes reads and writes through to the engine's preferences and flushes after each change,
 * except in ResetAllData. SaveBatch raises a counter in the store that turns Flush into a no-op,
 * so the writes made meanwhile reach storage with the flush of the last batch to end.
 */
#include "framework/save/SaveDataManager.h"

#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "framework/KEP.h"

namespace fm {

namespace {

Preferences& Prefs() {
  return Engine::Get().Prefs();
}

}  // namespace

void SaveDataManager::SetString(std::string_view keyword, std::string value) {
  Prefs().SetString(keyword, std::move(value));
  Flush();
}

std::string SaveDataManager::GetString(std::string_view keyword) const {
  return Prefs().GetString(keyword);
}

void SaveDataManager::SetInteger(std::string_view keyword, int val) {
  Prefs().SetInt(keyword, val);
  Flush();
}

int SaveDataManager::GetInteger(std::string_view keyword) const {
  return Prefs().GetInt(keyword);
}

bool SaveDataManager::HasKey(std::string_view keyword) const {
  return Prefs().HasKey(keyword);
}

void SaveDataManager::Remove(std::string_view keyword) {
  if (!HasKey(keyword)) return;
  Prefs().DeleteKey(keyword);
  Flush();
}

void SaveDataManager::RemoveAll() {
  ResetAllData();
  Flush();
}

void SaveDataManager::ResetAllData() {
  Prefs().DeleteAll();
}

bool SaveDataManager::Flush() {
  if (openBatches_ > 0 || Prefs().Flush()) return true;
  KEP::Critical("The preferences could not be stored");
  return false;
}

Preferences::Fault SaveDataManager::LastFault() const {
  return Prefs().LastFault();
}

std::optional<std::string> SaveDataManager::RecordText(std::string_view keyword) {
  std::optional<std::string> text = Prefs().Get(keyword);
  // An empty record counts as missing, so GetData gives none and the caller's default applies,
  // with nothing logged.
  return text == "{}" ? std::nullopt : text;
}

void SaveDataManager::ReportUnreadable(std::string_view keyword) {
  KEP::Critical("The record under \"{0}\" cannot be read", keyword);
}

SaveBatch::SaveBatch(SaveDataManager& store) : store_(store) {
  ++store_.openBatches_;
}

bool SaveBatch::End() {
  if (!result_) {
    // The count must drop before the flush, or Flush would still see this batch and store nothing.
    // With two nested batches, the inner End takes 2 to 1 and answers true, and the outer takes 1
    // to 0 and stores.
    --store_.openBatches_;
    result_ = store_.Flush();
  }
  return *result_;
}

}  // namespace fm
