// The local file where the stand-ins write what a real service would have been sent. Any thread may write to it.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace fm {

class Clock;

class EventLog {
 public:
  static constexpr std::size_t kMaxBytes = std::size_t{256} * 1024;
  static constexpr int kMaxEntryLength = 8 * 1024;

  EventLog(std::string path, std::shared_ptr<const Clock> clock);

  // Adds one line: the UTC time, the service and the text. A full log drops its older half.
  void Write(std::string_view service, std::string_view text);

 private:
  void DropOlderHalf();

  const std::string path_;
  const std::shared_ptr<const Clock> clock_;
  std::mutex mutex_;
  std::size_t size_ = 0;
};

}  // namespace fm
