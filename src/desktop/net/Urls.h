// Which addresses the game may talk to.
#pragma once

#include <string>
#include <string_view>

namespace fm::Urls {

// Whether the host is this machine: "localhost", 127.x.x.x or [::1].
bool IsLoopback(const std::string& url);
// https to anywhere, plain http to this machine only.
bool IsAllowed(const std::string& url);
// Percent-encodes all but letters, digits, "-._~" and the characters of `keep`.
std::string Escape(std::string_view text, std::string_view keep = {});

}  // namespace fm::Urls
