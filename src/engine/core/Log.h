// The engine's log. Any thread may write to it; hooks run on the writing thread, one at a time.
#pragma once

#include <functional>
#include <string_view>

namespace fm {

// Exception is for the message of one that was caught.
enum class LogLevel { Info, Warning, Error, Exception };

// Calls the hooks. The debug build also prints the line on standard error.
void WriteLog(LogLevel level, std::string_view text);

// Stops the debug build's printing of lines below `level`.
void SetPrintedLogLevel(LogLevel level);

// Hears every log line for as long as it lives. Lines that the callback itself writes are not fed back to it.
class LogHook {
 public:
  using Callback = std::function<void(LogLevel level, std::string_view text)>;

  explicit LogHook(Callback callback);
  ~LogHook();
  LogHook(const LogHook&) = delete;
  LogHook& operator=(const LogHook&) = delete;

 private:
  Callback callback_;
};

}  // namespace fm
