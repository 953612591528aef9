/*
 * Appends entries to a local file and holds it within kMaxBytes by keeping count of its size in
 * memory. The count is measured once at construction, and afterwards changes under the mutex and
 * only when a write succeeds.
 */
#include "sandbox/EventLog.h"

#include <algorithm>

#include "engine/core/Files.h"
#include "engine/platform/Clock.h"
#include "engine/text/Dates.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"

namespace fm {
namespace {

// A log that is there but cannot be read counts as full, so that the first line written starts it afresh.
std::size_t SizeOf(const std::string& path) {
  const Files::BoundedRead log = Files::ReadWithin(path, EventLog::kMaxBytes);
  if (log.fault == Files::ReadFault::kCannotOpen) return 0;
  return log ? log.text.size() : EventLog::kMaxBytes;
}

}  // namespace

EventLog::EventLog(std::string path, std::shared_ptr<const Clock> clock)
    : path_(std::move(path)), clock_(std::move(clock)), size_(SizeOf(path_)) {}

void EventLog::Write(std::string_view service, std::string_view text) {
  std::string line = Format("{0} {1} {2}", Dates::SortableText(clock_->UtcSeconds()), service,
                            Strings::Slice(text, 0, kMaxEntryLength));
  // DropOlderHalf cuts at line ends, so a newline inside an entry would let it be cut in two.
  std::replace(line.begin(), line.end(), '\n', ' ');
  line += '\n';

  const std::lock_guard lock(mutex_);
  if (size_ + line.size() > kMaxBytes) DropOlderHalf();
  // Tested again because a failed rewrite in DropOlderHalf leaves size_ as it was; the new line is
  // then left out.
  if (size_ + line.size() <= kMaxBytes && Files::Append(path_, line)) size_ += line.size();
}

void EventLog::DropOlderHalf() {
  std::string kept = Files::Read(path_, kMaxBytes).value_or("");
  if (kept.size() > kMaxBytes / 2) {
    // With 262,000 bytes the search starts at 130,928, and all up to the first newline from there
    // goes, so the file begins with a whole line.
    const std::size_t lineEnd = kept.find('\n', kept.size() - kMaxBytes / 2);
    kept.erase(0, lineEnd == kept.npos ? kept.size() : lineEnd + 1);
  }
  if (Files::Write(path_, kept)) size_ = kept.size();
}

}  // namespace fm
