// Json::Parse, on its own because the parser's header is slow to compile.
#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/json/Json.h"

namespace fm {
namespace {

class TreeBuilder {
 public:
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
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const std::exception&) { return false; }

  Json result;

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

  bool Add(Json value) {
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
};

std::optional<Json> ParseStrict(std::string_view text) {
  TreeBuilder builder;
  if (!nlohmann::json::sax_parse(text, &builder)) return std::nullopt;
  return std::move(builder.result);
}

std::string FiniteToken(std::string_view token) {
  if (token == "NaN") return "0";
  const bool negative = token.starts_with('-');
  double value = 0;
  const auto [end, error] = std::from_chars(token.begin(), token.end(), value);
  const bool tiny = token.find("e-") != token.npos || token.find("E-") != token.npos;
  const bool huge = end == token.end() && error == std::errc::result_out_of_range && !tiny;
  if (!huge && token.substr(negative ? 1 : 0) != "Infinity") return std::string(token);
  return negative ? "-1.7976931348623157e308" : "1.7976931348623157e308";
}

// Other writers put NaN and Infinity into their JSON, and one such number must not cost a player the whole save.
std::string WithFiniteNumbers(std::string_view text) {
  std::string mended;
  for (std::size_t start = 0, end = 0; start < text.size(); start = end) {
    if (text[start] == '"') {
      for (end = start + 1; end < text.size() && text[end] != '"';) end += text[end] == '\\' ? 2 : 1;
      ++end;
      mended += text.substr(start, end - start);
    } else {
      end = std::clamp(text.find_first_of("\"{}[],: \t\r\n", start), start + 1, text.size());
      mended += FiniteToken(text.substr(start, end - start));
    }
  }
  return mended;
}

}  // namespace

std::optional<Json> Json::Parse(std::string_view text) {
  std::optional<Json> json = ParseStrict(text);
  if (!json) json = ParseStrict(WithFiniteNumbers(text));
  return json;
}

}  // namespace fm
