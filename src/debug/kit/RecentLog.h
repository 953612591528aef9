// The last lines of the log, kept from its construction on. Lines may arrive from any thread.
#pragma once

#include <deque>
#include <mutex>
#include <string>

#include "engine/core/Log.h"

namespace fm {

class RecentLog {
 public:
  static constexpr std::size_t kMaxLines = 200;
  static constexpr int kMaxLineLength = 300;

  struct Line {
    LogLevel level;
    std::string text;
  };

  RecentLog();

  // Oldest first.
  std::deque<Line> Lines() const;
  void Clear();
  // Whether the lines have changed since this was last asked.
  bool TakeChange();

 private:
  void Add(LogLevel level, std::string_view text);

  mutable std::mutex mutex_;
  std::deque<Line> lines_;
  bool changed_ = false;
  // Last, so that it stops calling before the rest goes.
  LogHook hook_;
};

}  // namespace fm
