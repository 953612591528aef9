// Numbers, times and names as the player reads them, and the reading of text assets.
#pragma once

#include <stdexcept>

#include "engine/json/Record.h"
#include "engine/scene/Handle.h"
#include "engine/text/Format.h"
#include "model/Enums.h"
#include "model/text/CurrencyTuple.h"

namespace fm {

class BusinessData;
class Label;
struct BusinessConfig;

namespace TextUtility {

// The number format in effect, to read or to assign. A run starts with a new player's.
CurrencyFormat& lastCurrencyFormat();
// In the format in effect. Throws std::out_of_range when that is none of the five.
void CurrencyFormatter(double num, CurrencyTuple& res);
// 1.235 Million
void CurrencyNilionFormatter(double num, CurrencyTuple& res);
// 1.235 x1000^2
void CurrencyThousandsFormatter(double num, CurrencyTuple& res);
// 1.235 M, and from 1e18 on AA, BB, ...
void CurrencyAbcFormatter(double num, CurrencyTuple& res);
// 1.235 e6
void CurrencyScientificFormatter(double num, CurrencyTuple& res);
// 1.235 million, and from 1e18 on AA, BB, ...
void CurrencyNilionAbcFormatter(double num, CurrencyTuple& res);
// The live language's scale words; the entry at n names 1000 to the power n.
const std::vector<std::string>& illionsCache();
std::string IllionAnnotation(int thousands);
std::string CurrencyDebug(double num);

// " 1h 2m 5s", with a blank before every unit; "now" for 0.
std::string DurationFormatter(std::int64_t sec, bool cutTheSecond = false);
std::string Digit2(int n);
// "05:07", "01:02:05" or "2d".
std::string DigitalClockFormatter(double dsec);
// "45s" or "2h".
std::string ShortDurationFormat(double dsec);
// UTC seconds as the local long date and time.
std::string DateTimeFormatter(std::int64_t l);

// A negative index, or no business, names all zones.
std::string BusinessNamesByNameIdx(int businessNameIdx);
std::string BusinessNames(const BusinessData* bd);
std::string BusinessNames(const BusinessConfig* bc);
std::string TutorialButtonLabel(int id);

// Lengths count characters.
std::string TripleDots(std::string_view mailTitle, int i);
std::string Substr(std::string_view txt, int start, int maxlen);
// `join` also follows the last number.
std::string Stringify(const std::vector<int>& ints, std::string_view join);

template <class T>
std::string GetString(const T& t) {
  if constexpr (requires { t.ToString(); }) {
    return t.ToString();
  } else {
    return ToText(t);
  }
}

// "[1, 2, 3]"
template <class T>
std::string PrintArray(const std::vector<T>& t) {
  std::string text = "[";
  for (std::size_t i = 0; i < t.size(); ++i) text += Format("{0}{1}", GetString(t[i]), i + 1 < t.size() ? ", " : "");
  return text + "]";
}

// An indented line for each element.
template <class T>
std::string PrintArrayWithIndex(const std::vector<T>& t) {
  std::string text;
  for (std::size_t i = 0; i < t.size(); ++i) {
    text += Format("\n    {0}: {1}{2}", i, GetString(t[i]), i + 1 < t.size() ? "," : "");
  }
  return text;
}

// The debug pages' list: a numbered line for each element, which `print` turns into text.
template <class T, class Printer>
std::string PrintNumbered(const std::vector<T>& t, Printer print) {
  std::string text;
  for (std::size_t i = 0; i < t.size(); ++i) text += Format("\n{0}: {1},", i, print(t[i]));
  return text;
}

// Ignores case. Throws std::invalid_argument for an unknown name, so outside input goes to EnumFromName instead.
template <NamedEnum T>
T ParseEnum(std::string_view aText) {
  if (const std::optional<T> value = EnumFromName<T>(aText, true)) return *value;
  throw std::invalid_argument(Format("no enum member is named {0}", aText));
}

namespace detail {
void LogInvalidJson(std::string_view function, std::string_view json);
}

// Overwrites the fields that the JSON names. A text that does not fit is logged and changes nothing.
template <class T>
bool ResetObjFromJson(std::string_view json, T& res) {
  if (ReadJson(json, res)) return true;
  detail::LogInvalidJson("GetJsonObj", json);
  return false;
}

// None, after logging, for anything but an array of T.
template <class T>
std::optional<std::vector<T>> GetJsonArray(std::string_view json) {
  std::optional<std::vector<T>> array = FromJson<std::vector<T>>(json);
  if (!array) detail::LogInvalidJson("GetJsonArray", json);
  return array;
}

// Measures texts as a label would show them.
class LengthCalculator {
 public:
  explicit LengthCalculator(Label& label);

  float PreferredWidth(std::string_view text) const;
  float PreferredHeight(std::string_view text) const;

 private:
  Handle<Label> label_;
};

}  // namespace TextUtility

}  // namespace fm
