// What nearly every file needs: the build flavour, the plain callback, and the two ways of giving up.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fm {

#if FM_DEBUG
inline constexpr bool kDebugBuild = true;
#else
inline constexpr bool kDebugBuild = false;
#endif

using Action = std::function<void()>;

// Something the game cannot run without is missing or broken. The program prints the message and fails.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// For programming errors only: prints the message and aborts.
[[noreturn]] void Panic(const char* message);

}  // namespace fm
