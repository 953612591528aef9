// Small operations on UTF-8 texts. Lengths and cuts count characters and never split one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fm::Strings {

int Length(std::string_view text);
// Up to `count` characters from character `start`.
std::string Slice(std::string_view text, int start, int count);

// Decodes the character at byte `position` and steps past it. A broken byte reads as U+FFFD.
char32_t NextCharacter(std::string_view text, std::size_t& position);

// Answers what stands before the first separator, and leaves what follows it in `text`.
std::string_view TakeUntil(std::string_view& text, char separator);
// The same for a macro's list of C++ names: without the blanks round a name, and without its trailing underscore.
std::string_view TakeName(std::string_view& list, char separator);

// Keeps empty entries, so the result is never empty.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != text.npos;
}

// These three change ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ToTitleCase(std::string_view text);

// The whole text, blanks round it aside, must be one number that fits the type. ParseDouble answers finite ones only.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace fm::Strings
