// The few operations that the platform's interfaces have in common on every port.
#include <algorithm>
#include <cmath>

#include "engine/core/Numeric.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/text/Strings.h"

namespace fm {

// Rounding down before the cast keeps times before the epoch in order: -0.5 becomes -1, where a
// plain cast would give 0.
std::int64_t Clock::UtcSeconds() const {
  return SaturatingCast<std::int64_t>(std::floor(UtcNow()));
}

std::int64_t Clock::LocalSeconds() const {
  const std::int64_t utc = UtcSeconds();
  // The offset is asked for the same second that it is added to, so one clock reading serves both.
  return SaturatingAdd(utc, UtcOffset(utc));
}

int Preferences::GetInt(std::string_view key) const {
  return Strings::ParseInt(GetString(key)).value_or(0);
}

void Preferences::SetInt(std::string_view key, int value) {
  SetString(key, std::to_string(value));
}

std::string UrlScheme(std::string_view url) {
  const bool printable = std::ranges::all_of(url, [](unsigned char c) { return c > ' ' && c != 0x7f; });
  const std::size_t colon = url.find(':');
  return printable && colon != url.npos ? Strings::ToLower(url.substr(0, colon)) : "";
}

}  // namespace fm
