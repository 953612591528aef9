/*
 * Treats texts as raw UTF-8 bytes, with one decoder under all counting of characters.
 * NextCharacter reads at a byte position and moves it on by at least one, so Length and Slice,
 * which step with it, count a broken byte as one character and cannot stall. TakeUntil cuts views
 * from the front of the caller's view without copying, and Split loops over it. The parsers share
 * a template that demands that the whole text be used up.
 */
#include "engine/text/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace fm::Strings {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::size_t Skip(std::string_view text, std::size_t position, int characters) {
  // The size test is needed because NextCharacter reads its first byte unchecked. A negative count
  // skips nothing, so Slice answers an empty text for it.
  for (; characters > 0 && position < text.size(); --characters) NextCharacter(text, position);
  return position;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars takes no plus sign, so one is dropped here; "+-5" keeps its plus and fails instead
  // of reading as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

char32_t NextCharacter(std::string_view text, std::size_t& position) {
  const auto lead = static_cast<unsigned char>(text[position++]);
  if (lead < 0x80) return lead;
  if (lead < 0xc2 || lead > 0xf4) return kReplacement;

  const std::size_t extra = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
  // A broken sequence gives up only its first byte: the position moves past the others at the very
  // end, after all checks.
  if (text.size() - position < extra) return kReplacement;
  char32_t character = lead & (0x3f >> extra);
  for (const char byte : text.substr(position, extra)) {
    if ((byte & 0xc0) != 0x80) return kReplacement;
    character = character << 6 | (byte & 0x3f);
  }
  // Indexed by `extra`, to reject characters written with more bytes than they need: E0 80 80
  // would decode to 0.
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  const bool surrogate = character >= 0xd800 && character <= 0xdfff;
  if (character < kSmallest[extra] || character > 0x10ffff || surrogate) return kReplacement;
  position += extra;
  return character;
}

int Length(std::string_view text) {
  int length = 0;
  for (std::size_t position = 0; position < text.size(); ++length) NextCharacter(text, position);
  return length;
}

std::string Slice(std::string_view text, int start, int count) {
  const std::size_t first = Skip(text, 0, start);
  return std::string(text.substr(first, Skip(text, first, count) - first));
}

std::string_view TakeUntil(std::string_view& text, char separator) {
  const std::string_view head = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(text.size(), head.size() + 1));
  return head;
}

std::string_view TakeName(std::string_view& list, char separator) {
  std::string_view name = Trim(TakeUntil(list, separator));
  if (name.ends_with('_')) name.remove_suffix(1);
  return name;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  // Counting first keeps a trailing entry: "a," gives "a" and "", though TakeUntil leaves nothing
  // after the "a".
  std::vector<std::string> parts(std::ranges::count(text, separator) + 1);
  for (std::string& part : parts) part = TakeUntil(text, separator);
  return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string text;
  for (const std::string& part : parts) {
    if (&part != &parts.front()) text += separator;
    text += part;
  }
  return text;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  text.remove_prefix(std::min(text.size(), text.find_first_not_of(kBlanks)));
  // For an all-blank text find_last_not_of answers npos, and npos + 1 wraps to 0.
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // Only what follows a match is searched again, so turning "aa" into "b" makes "aaa" into "ba".
  // An empty `from` would match without end.
  for (std::size_t found = 0; !from.empty() && (found = text.find(from)) != text.npos;) {
    result.append(text.substr(0, found)).append(to);
    text.remove_prefix(found + from.size());
  }
  return result.append(text);
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Lower);
  return result;
}

std::string ToUpper(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Upper);
  return result;
}

std::string ToTitleCase(std::string_view text) {
  std::string result = ToLower(text);
  bool inWord = false;
  for (char& c : result) {
    // Judged before `c` is raised, since a capital fails the first test. "don't" becomes "Don't",
    // but a digit ends a word, so "2nd" becomes "2Nd".
    const bool wordCharacter = Upper(c) != c || static_cast<unsigned char>(c) >= 0x80 || (inWord && c == '\'');
    if (!inWord) c = Upper(c);
    inWord = wordCharacter;
  }
  return result;
}

std::optional<int> ParseInt(std::string_view text) {
  return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
  return ParseNumber<std::int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
  const std::optional<double> value = ParseNumber<double>(text);
  // from_chars also reads "inf" and "nan".
  return value && std::isfinite(*value) ? value : std::nullopt;
}

}  // namespace fm::Strings
