/*
 * Passes each line to the registered hooks, under one lock that also guards their list and the
 * print threshold.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "engine/core/Base.h"

namespace fm {
namespace {

// The log outlives any one run of the engine, since other threads may write to it at any time.
struct LogState {
  // Recursive, because a hook runs with the lock held and may itself write a line.
  std::recursive_mutex mutex;
  std::vector<const LogHook::Callback*> hooks;
  LogLevel printed = LogLevel::Info;
  bool inHook = false;
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

void Panic(const char* message) {
  std::fprintf(stderr, "fallowmere: %s\n", message);
  std::abort();
}

void WriteLog(LogLevel level, std::string_view text) {
  LogState& state = State();
  const std::lock_guard lock(state.mutex);
  if (kDebugBuild && level >= state.printed) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
  // A line written from inside a hook stops here, which ends the recursion.
  if (state.inHook) return;
  state.inHook = true;
  for (const LogHook::Callback* hook : state.hooks) (*hook)(level, text);
  state.inHook = false;
}

void SetPrintedLogLevel(LogLevel level) {
  const std::lock_guard lock(State().mutex);
  State().printed = level;
}

LogHook::LogHook(Callback callback) : callback_(std::move(callback)) {
  const std::lock_guard lock(State().mutex);
  State().hooks.push_back(&callback_);
}

LogHook::~LogHook() {
  // Waits for a callback running on another thread, so that callback_ is not destroyed during the
  // call.
  const std::lock_guard lock(State().mutex);
  std::erase(State().hooks, &callback_);
}

}  // namespace fm
