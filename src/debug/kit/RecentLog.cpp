/*
 * Takes lines from the log hook into a bounded queue, with one mutex over the queue and its change
 * flag.
 */
#include "debug/kit/RecentLog.h"

#include <utility>

#include "engine/text/Strings.h"

namespace fm {

RecentLog::RecentLog() : hook_([this](LogLevel level, std::string_view text) { Add(level, text); }) {}

void RecentLog::Add(LogLevel level, std::string_view text) {
  const std::lock_guard lock(mutex_);
  if (lines_.size() == kMaxLines) lines_.pop_front();
  lines_.push_back({level, Strings::Slice(text, 0, kMaxLineLength)});
  changed_ = true;
}

std::deque<RecentLog::Line> RecentLog::Lines() const {
  // The copy lets the caller read on without the lock.
  const std::lock_guard lock(mutex_);
  return lines_;
}

void RecentLog::Clear() {
  const std::lock_guard lock(mutex_);
  lines_.clear();
  changed_ = true;
}

bool RecentLog::TakeChange() {
  const std::lock_guard lock(mutex_);
  // Reads and clears under one lock, so no line added in between goes unnoticed.
  return std::exchange(changed_, false);
}

}  // namespace fm
