// A large number as it is shown, in two halves: "1.235" and "million".
#pragma once

#include <string>
#include <string_view>

namespace fm {

class CurrencyTuple {
 public:
  static constexpr const char* currency = "$";

  CurrencyTuple() = default;
  CurrencyTuple(std::string prefix, std::string suffix);
  explicit CurrencyTuple(double val) { ResetFrom(val); }

  // In the player's number format. A value that is negative or not finite shows as the cap.
  CurrencyTuple& ResetFrom(double val);
  CurrencyTuple& Set(std::string newPrefix, std::string newSuffix, bool withCapitalCase);
  static std::string ToCapitalCase(std::string_view text);

  // The blank between the two is there even without a suffix.
  std::string ToString() const;
  // Rich text with a smaller suffix; the "Break" forms put it on a second line. `end` follows a suffix, if there is
  // one.
  std::string ToTMP(std::string_view end = {}) const;
  std::string ToBreakTMP(std::string_view end = {}) const;
  std::string ToBreakMidPercentTMP() const;
  std::string ToBreakXTMP() const;
  std::string ToDollarTMP() const;
  // `sizeBottom` is the suffix's size in percent.
  std::string ToDollarBreakTMP(std::string_view end, std::string_view sizeBottom) const;

  std::string GetDollarValue() const { return currency + prefix; }
  const std::string& GetValue() const { return prefix; }
  const std::string& GetNotation() const { return suffix; }

  friend bool operator==(const CurrencyTuple&, const CurrencyTuple&) = default;
  friend std::string operator+(const std::string& x, const CurrencyTuple& y) { return x + y.ToString(); }
  friend std::string operator+(const CurrencyTuple& y, const std::string& x) { return y.ToString() + x; }

  std::string prefix;
  // Empty for a number below 1,000.
  std::string suffix;

 private:
  std::string WithSmallSuffix(char separator, std::string_view size, std::string_view end) const;
};

// The plain text of an amount, in the player's number format.
inline std::string CurrencyText(double val) {
  return CurrencyTuple(val).ToString();
}

}  // namespace fm
