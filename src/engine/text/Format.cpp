/*
 * Writes numbers and fills placeholders. A number first becomes a Decimal, a string of digits with
 * a point position; a pattern is read into limits on whole digits and decimals; Write then fits
 * the one to the other. FormatList finds the placeholders and has the arguments write themselves.
 * Integers skip floating point, so they keep every digit.
 */
#include "engine/text/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/text/Strings.h"

namespace fm {
namespace {

// A number as 0.DIGITS times ten to the power of `point`. Zero has no digits, and the last digit is never 0.
struct Decimal {
  bool negative = false;
  std::string digits;
  // 1234.5 is the digits 12345 with point 4, and 0.05 is the digit 5 with point -1.
  int point = 0;

  char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }
  int Decimals() const { return std::max(0, static_cast<int>(digits.size()) - point); }

  void DropTrailingZeros() {
    digits.erase(digits.find_last_not_of('0') + 1);
    // Zero loses its sign too, so -0.04 rounded to one decimal is written 0.0.
    if (digits.empty()) *this = {};
  }

  void RoundToDecimals(int decimals) {
    const int kept = point + decimals;
    if (kept >= std::ssize(digits)) return;
    const bool up = DigitAt(kept) >= '5';
    digits.resize(std::max(kept, 0));
    if (up) {
      // Nines that carry become zeros and are dropped. If nothing is left, a new leading digit
      // appears: 9.96 to one decimal keeps 99, which becomes 1 with point 2, or 10.
      digits.erase(digits.find_last_not_of('9') + 1);
      if (digits.empty()) {
        digits = "0";
        ++point;
      }
      ++digits.back();
    }
    DropTrailingZeros();
  }
};

Decimal FromReal(double value, int precision) {
  char buffer[40];
  // Scientific form gives exactly `precision` significant digits, which hides binary noise: 0.1 +
  // 0.2 comes out as 0.3 at 15 digits.
  const char* end =
      std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific, precision - 1).ptr;
  std::string_view text(buffer, end);
  // Without the point, 15 digits fit a string's own buffer: the tick formats money, and must not allocate.
  Decimal number{value < 0, std::string(Strings::TakeUntil(text, '.'))};
  number.digits += Strings::TakeUntil(text, 'e');
  number.point = Strings::ParseInt(text).value_or(0) + 1;
  number.DropTrailingZeros();
  return number;
}

Decimal FromInteger(std::int64_t value) {
  // Takes the sign off the text, since the lowest 64-bit value has no positive counterpart.
  Decimal number{value < 0, std::to_string(value).substr(value < 0 ? 1 : 0)};
  number.point = static_cast<int>(number.digits.size());
  number.DropTrailingZeros();
  return number;
}

struct Pattern {
  int minWhole = 1;
  int minDecimals = 0;
  int maxDecimals = 0;
  bool grouped = false;
};

// Expects a text that is not empty. In a picture, zeros are required digits, and other characters
// after the point only raise the maximum: "0.0#" asks for one decimal and allows two.
Pattern ReadPattern(std::string_view text) {
  const auto count = [&](int absent) { return std::clamp(Strings::ParseInt(text.substr(1)).value_or(absent), 0, 99); };
  switch (text.front()) {
    case 'N': return {1, count(2), count(2), true};
    case 'F': return {1, count(2), count(2), false};
    case 'D': return {std::max(1, count(1))};
    default: break;
  }
  // Leaves the decimals in `text`, so this must run before they are counted below.
  const std::string_view whole = Strings::TakeUntil(text, '.');
  const auto zeros = [](std::string_view part) { return static_cast<int>(std::ranges::count(part, '0')); };
  return {zeros(whole), zeros(text), static_cast<int>(text.size()), Strings::Contains(whole, ",")};
}

std::string Write(Decimal number, const Pattern& pattern) {
  number.RoundToDecimals(pattern.maxDecimals);
  std::string text = number.negative ? "-" : "";
  for (int place = std::max(number.point, pattern.minWhole); place > 0; --place) {
    // 5 with at least 3 whole digits reads positions -2, -1 and 0, giving 005. With grouping, 1234
    // gets its comma after place 4.
    text += number.DigitAt(number.point - place);
    if (pattern.grouped && place > 1 && place % 3 == 1) text += ',';
  }
  const int decimals = std::max(number.Decimals(), pattern.minDecimals);
  if (decimals > 0) text += '.';
  for (int i = 0; i < decimals; ++i) text += number.DigitAt(number.point + i);
  return text;
}

std::string FormatReal(double value, int precision, std::string_view pattern) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  Decimal number = FromReal(value, precision);
  if (!pattern.empty()) return Write(number, ReadPattern(pattern));

  constexpr Pattern kAllDigits{.maxDecimals = 99};
  const int exponent = number.point - 1;
  if (exponent > -5 && exponent < precision) return Write(number, kAllDigits);
  // Puts the point after the first digit: 0.000015 has exponent -5 and becomes 1.5E-05.
  number.point = 1;
  return Write(number, kAllDigits) + (exponent < 0 ? "E-" : "E+") + Write(FromInteger(std::abs(exponent)), {2});
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern) {
  return FormatReal(value, 15, pattern);
}

std::string FormatArg::ToText(std::string_view pattern) const {
  switch (kind_) {
    case Kind::Text: return std::string(text_);
    case Kind::Enum: return enum_->NameOf(static_cast<int>(integer_));
    case Kind::Single: return FormatReal(real_, 7, pattern);
    case Kind::Double: return FormatNumber(real_, pattern);
    case Kind::Integer: break;
  }
  return pattern.empty() ? std::to_string(integer_) : Write(FromInteger(integer_), ReadPattern(pattern));
}

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
  std::string text;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char character = format[i];
    // Tested before placeholders, so "{{0}}" gives "{0}" and is not filled.
    if ((character == '{' || character == '}') && i + 1 < format.size() && format[i + 1] == character) {
      ++i;
    } else if (const std::size_t close = character == '{' ? format.find('}', i) : format.npos; close != format.npos) {
      std::string_view pattern = format.substr(i + 1, close - i - 1);
      const int index = Strings::ParseInt(Strings::TakeUntil(pattern, ':')).value_or(-1);
      if (index >= 0 && index < std::ssize(args)) {
        text += args[index].ToText(pattern);
        i = close;
        continue;
      }
    }
    text += character;
  }
  return text;
}

}  // namespace fm
