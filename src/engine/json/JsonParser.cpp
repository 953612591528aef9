// Json::Parse, on its own because the parser's header is slow to compile.
#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/json/Json.h"
#include "engine/text/Strings.h"

namespace fm {
namespace {

// Counts what the tree costs only when there is a limit to it.
template <bool kLimited>
class TreeBuilder {
 public:
  explicit TreeBuilder(std::size_t maxTreeBytes) : budget_(maxTreeBytes) {}

  bool null() { return Add({}); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(std::int64_t value) { return Add(value); }
  bool number_unsigned(std::uint64_t value) {
    return value > INT64_MAX ? Add(static_cast<double>(value)) : Add(static_cast<std::int64_t>(value));
  }
  bool number_float(double value, const std::string&) { return Add(value); }
  bool string(std::string& value) { return Add(std::move(value)); }
  bool binary(nlohmann::json::binary_t&) { return false; }
  bool start_object(std::size_t) { return Open(Json::Object()); }
  bool start_array(std::size_t) { return Open(Json::Array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(std::string& name) {
    open_.back().key = std::move(name);
    return Spend(sizeof(std::string) + HeldBytes(open_.back().key));
  }
  bool parse_error(std::size_t, const std::string&, const std::exception&) { return false; }

  Json result;
  bool overBudget = false;

 private:
  static constexpr std::size_t kMaxDepth = 64;

  struct Level {
    Json container;
    std::string key;
  };

  bool Open(Json container) {
    open_.push_back({std::move(container)});
    return open_.size() <= kMaxDepth;
  }

  bool Close() {
    Json container = std::move(open_.back().container);
    open_.pop_back();
    return Add(std::move(container));
  }

  // What a text holds beyond the string itself: nothing while it fits in place.
  static std::size_t HeldBytes(const std::string& text) {
    return text.capacity() > std::string().capacity() ? text.capacity() + 1 : 0;
  }

  // The tree's cost is counted as it grows, from each value and key and what each text holds. The spare room of the
  // containers' vectors is left out, so the heap may hold up to twice as much for a moment.
  bool Spend(std::size_t bytes) {
    if constexpr (!kLimited) return true;
    spent_ += bytes;
    overBudget = spent_ > budget_;
    return !overBudget;
  }

  bool Add(Json value) {
    if (!Spend(sizeof(Json) + HeldBytes(value.AsText()))) return false;
    if (open_.empty()) {
      result = std::move(value);
    } else if (Level& level = open_.back(); level.container.IsArray()) {
      level.container.Push(std::move(value));
    } else {
      level.container.Add(std::move(level.key), std::move(value));
    }
    return true;
  }

  std::vector<Level> open_;
  std::size_t budget_;
  std::size_t spent_ = 0;
};

template <bool kLimited>
std::optional<Json> ParseWith(std::string_view text, std::size_t maxTreeBytes, bool& overBudget) {
  TreeBuilder<kLimited> builder(maxTreeBytes);
  const bool parsed = nlohmann::json::sax_parse(text, &builder);
  overBudget = builder.overBudget;
  if (!parsed) return std::nullopt;
  return std::move(builder.result);
}

std::optional<Json> ParseStrict(std::string_view text, std::size_t maxTreeBytes, bool& overBudget) {
  return maxTreeBytes == SIZE_MAX ? ParseWith<false>(text, maxTreeBytes, overBudget)
                                  : ParseWith<true>(text, maxTreeBytes, overBudget);
}

std::string FiniteToken(std::string_view token) {
  if (token == "NaN" || token == "-NaN") return "0";
  const bool negative = token.starts_with('-');
  double value = 0;
  const auto [end, error] = std::from_chars(token.begin(), token.end(), value);
  const bool tiny = token.find("e-") != token.npos || token.find("E-") != token.npos;
  const bool huge = end == token.end() && error == std::errc::result_out_of_range && !tiny;
  if (!huge && token.substr(negative ? 1 : 0) != "Infinity") return std::string(token);
  return negative ? "-1.7976931348623157e308" : "1.7976931348623157e308";
}

// The code unit of the escape \uXXXX at `position`, if there is one.
std::optional<unsigned> EscapedUnit(std::string_view text, std::size_t position) {
  if (text.substr(position, 2) != "\\u" || text.size() - position < 6) return std::nullopt;
  unsigned unit = 0;
  const char* digits = text.data() + position + 2;
  const auto [end, error] = std::from_chars(digits, digits + 4, unit, 16);
  if (error != std::errc() || end != digits + 4) return std::nullopt;
  return unit;
}

bool IsHighSurrogate(unsigned unit) {
  return unit >= 0xd800 && unit <= 0xdbff;
}

bool IsLowSurrogate(unsigned unit) {
  return unit >= 0xdc00 && unit <= 0xdfff;
}

// Copies the quoted text that starts at `start`, with each broken byte and each surrogate that has no partner made a
// replacement character, and each bare control character escaped. Answers where the text ends.
std::size_t AppendMendedText(std::string_view text, std::size_t start, std::string& mended) {
  mended += '"';
  std::size_t position = start + 1;
  while (position < text.size() && text[position] != '"') {
    const std::size_t from = position;
    if (static_cast<unsigned char>(text[position]) >= 0x80) {
      const bool broken = Strings::NextCharacter(text, position) == U'\uFFFD';
      mended += broken ? "\uFFFD" : text.substr(from, position - from);
    } else if (const std::optional<unsigned> unit = EscapedUnit(text, position)) {
      const std::optional<unsigned> next = EscapedUnit(text, position + 6);
      const bool pair = IsHighSurrogate(*unit) && next && IsLowSurrogate(*next);
      const bool alone = !pair && (IsHighSurrogate(*unit) || IsLowSurrogate(*unit));
      position += pair ? 12 : 6;
      mended += alone ? "\\ufffd" : text.substr(from, position - from);
    } else if (static_cast<unsigned char>(text[position]) < 0x20) {
      // A control character that should have been escaped: the escape keeps it.
      mended += {'\\', 'u', '0', '0', "01"[text[position] >> 4], "0123456789abcdef"[text[position] & 15]};
      ++position;
    } else {
      position += text[position] == '\\' ? 2 : 1;
      mended += text.substr(from, std::min(position, text.size()) - from);
    }
  }
  if (position < text.size()) mended += '"';
  return position + 1;
}

// Other writers put NaN and Infinity into their JSON, or a text with a broken byte, and one such value must not cost a
// player the whole save.
std::string Mended(std::string_view text) {
  std::string mended;
  for (std::size_t start = 0, end = 0; start < text.size(); start = end) {
    if (text[start] == '"') {
      end = AppendMendedText(text, start, mended);
    } else {
      end = std::clamp(text.find_first_of("\"{}[],: \t\r\n", start), start + 1, text.size());
      mended += FiniteToken(text.substr(start, end - start));
    }
  }
  return mended;
}

}  // namespace

std::optional<Json> Json::Parse(std::string_view text, std::size_t maxTreeBytes) {
  // The parser takes a NUL for the end of the text, and would pass over whatever follows it unread. A writer escapes
  // one inside a text as \u0000, so a bare NUL anywhere, a text's content included, is damage, and not a character.
  if (text.find('\0') != text.npos) return std::nullopt;
  bool overBudget = false;
  std::optional<Json> json = ParseStrict(text, maxTreeBytes, overBudget);
  if (!json && !overBudget) json = ParseStrict(Mended(text), maxTreeBytes, overBudget);
  return json;
}

}  // namespace fm
