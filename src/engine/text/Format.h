// Numbers and composite formats, in English patterns whatever the locale.
#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Enum.h"

namespace fm {

// `pattern` is "N<d>" (grouped, d decimals), "F<d>" (not grouped), "D<d>" (at least d digits), or a picture of zeros
// and hashes such as "0.000", "0.#" or "#.00". The value is first taken to 15 significant digits, then halves round
// away from zero. The empty pattern gives the default text: up to 15 digits, "1E+15" and "1E-05" beyond them.
std::string FormatNumber(double value, std::string_view pattern = {});

// One argument of Format. It only looks at a text, so it must not outlive the call.
class FormatArg {
 public:
  FormatArg(std::string_view text) : kind_(Kind::Text), text_(text) {}
  FormatArg(const std::string& text) : FormatArg(std::string_view(text)) {}
  FormatArg(const char* text) : FormatArg(std::string_view(text)) {}
  FormatArg(bool value) : FormatArg(value ? "True" : "False") {}
  FormatArg(float value) : kind_(Kind::Single), real_(value) {}
  FormatArg(double value) : kind_(Kind::Double), real_(value) {}
  template <std::integral T>
  FormatArg(T value) : kind_(Kind::Integer), integer_(static_cast<std::int64_t>(value)) {}
  template <NamedEnum T>
  FormatArg(T value) : kind_(Kind::Enum), integer_(static_cast<int>(value)), enum_(&EnumTable::Of<T>()) {}

  std::string ToText(std::string_view pattern = {}) const;

 private:
  enum class Kind { Text, Integer, Single, Double, Enum };

  Kind kind_;
  std::string_view text_;
  std::int64_t integer_ = 0;
  double real_ = 0;
  const EnumTable* enum_ = nullptr;
};

std::string FormatList(std::string_view format, std::span<const FormatArg> args);

// Fills "{0}" and "{1:N0}"; "{{" and "}}" are braces. A placeholder without an argument stays as it is written.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatList(format, list);
}

// What "{0}" would give: "True", "1.5", an enum member's name.
inline std::string ToText(const FormatArg& value) {
  return value.ToText();
}

}  // namespace fm
