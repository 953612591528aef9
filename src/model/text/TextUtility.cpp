/*
 * Turns numbers, times and indices into display text. A currency value passes two shared helpers:
 * one settles what looks alike in all formats (NaN, infinity, anything below 1000), the other
 * scales the rest by a power of 1000, so that a formatter mostly chooses just the suffix. Words
 * and names come from "|" lists in TranslationData. The format in effect and the split lists live
 * in one RunLocal state, which starts with the defaults given there.
 */
#include "model/text/TextUtility.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Numeric.h"
#include "engine/core/RunLocal.h"
#include "engine/platform/Clock.h"
#include "engine/text/Dates.h"
#include "engine/text/Strings.h"
#include "engine/ui/Label.h"
#include "framework/KEP.h"
#include "model/business/BusinessData.h"
#include "model/text/TranslationData.h"
#include "model/util/TimeUtility.h"

namespace fm::TextUtility {

namespace {

using TimeUtility::kSecondsPerDay;
using TimeUtility::kSecondsPerHour;
using TimeUtility::kSecondsPerMinute;

// A "|" list of the live language, split again only when its text has changed.
class NameList {
 public:
  // Compares contents, not addresses, because loading a language overwrites the texts in place.
  // The returned reference shows other entries once a call with a changed text has split again.
  const std::vector<std::string>& Of(const std::string& text) {
    if (entries_.empty() || text != text_) {
      text_ = text;
      entries_ = Strings::Split(text, '|');
    }
    return entries_;
  }

 private:
  std::string text_;
  std::vector<std::string> entries_;
};

// One NameList for each translated text: sharing one between two texts would make it split again
// at every switch between them.
struct TextState {
  CurrencyFormat format = CurrencyFormat::CFNilionABC;
  NameList illions;
  NameList zonesCache;
  NameList tutorButtonLabelsCache;
};

// Indices past the end give a visible marker instead of failing: index 150 in a shorter list
// becomes "Overflow_150" when `overflow` is "Overflow_". A negative index gives an empty text.
std::string EntryOf(const std::vector<std::string>& list, int index, const char* overflow) {
  if (index < 0) return {};
  return index < std::ssize(list) ? list[static_cast<std::size_t>(index)] : overflow + std::to_string(index);
}

// From this power of 1000 on, the two ABC formats count AA, BB, ... ZZ, AAA.
constexpr int kFirstLettersPower = 6;

// Needs a power of at least kFirstLettersPower. The letter cycles through the alphabet and each
// full cycle adds one more repetition: 6 gives AA, 7 gives BB, 31 gives ZZ, and 32 (position 26)
// gives AAA.
std::string Letters(int thousands) {
  const int position = thousands - kFirstLettersPower;
  return std::string(static_cast<std::size_t>(position / 26 + 2), static_cast<char>('A' + position % 26));
}

// Fills `res` and answers none for what all formats show alike. Otherwise answers the number's power of ten.
std::optional<int> ExponentOrPlainText(double num, CurrencyTuple& res) {
  // The order matters: NaN, infinity and values below 1 must be gone before the logarithm is
  // taken, so the exponent is finite and not negative. The sign is dropped for the logarithm only;
  // the callers divide the signed number.
  if (std::isnan(num)) {
    res.Set(".", ".", false);
  } else if (std::isinf(num)) {
    res.Set("~", "~", false);
  } else if (std::abs(num) < 1) {
    res.Set("0", "", false);
  } else if (const int exponent = SaturatingCast<int>(std::log10(std::abs(num))); exponent >= 3) {
    return exponent;
  } else {
    res.Set(FormatNumber(num, "N0"), "", false);
  }
  return std::nullopt;
}

// The same for the formats that count in thousands; the digits are filled in too, which leaves only the suffix.
std::optional<int> ThousandsOrPlainText(double num, CurrencyTuple& res) {
  // For 1234567 the exponent 6 gives 2 thousands and the prefix "1.235". The answer is at least 1,
  // since an exponent below 3 has already been written out as plain text. The suffix is left to
  // the caller.
  const std::optional<int> exponent = ExponentOrPlainText(num, res);
  if (!exponent) return std::nullopt;
  const int thousands = *exponent / 3;
  res.prefix = FormatNumber(num / std::pow(1000.0, thousands), "N3");
  return thousands;
}

}  // namespace

CurrencyFormat& lastCurrencyFormat() {
  return RunLocal<TextState>().format;
}

void CurrencyFormatter(double num, CurrencyTuple& res) {
  switch (lastCurrencyFormat()) {
    case CurrencyFormat::CFNilionScale: return CurrencyNilionFormatter(num, res);
    case CurrencyFormat::CFThousands: return CurrencyThousandsFormatter(num, res);
    case CurrencyFormat::CFABC: return CurrencyAbcFormatter(num, res);
    case CurrencyFormat::CFScientific: return CurrencyScientificFormatter(num, res);
    case CurrencyFormat::CFNilionABC: return CurrencyNilionAbcFormatter(num, res);
  }
  // Reached when the assignable format holds a value outside the enum's five cases, for instance
  // after a cast from a number.
  throw std::out_of_range(Format("Unknown CurrencyFormat: {0}", lastCurrencyFormat()));
}

void CurrencyNilionFormatter(double num, CurrencyTuple& res) {
  if (const auto power = ThousandsOrPlainText(num, res))
    res.suffix = CurrencyTuple::ToCapitalCase(IllionAnnotation(*power));
}

void CurrencyThousandsFormatter(double num, CurrencyTuple& res) {
  // The new prefix is built from the old one before Set replaces both parts, so 1234567 becomes
  // "1.235 " and "x1000^2".
  if (const auto power = ThousandsOrPlainText(num, res)) res.Set(res.prefix + ' ', Format("x1000^{0}", *power), false);
}

void CurrencyAbcFormatter(double num, CurrencyTuple& res) {
  if (const auto power = ThousandsOrPlainText(num, res)) {
    // Powers 1 to 5 index the five letters from 0, so 1e6 (power 2) takes 'M' and 1e15 takes 'Q'.
    // The letters must stay as many as the powers below kFirstLettersPower.
    res.suffix = *power < kFirstLettersPower ? std::string(1, "KMBTQ"[*power - 1]) : Letters(*power);
  }
}

void CurrencyScientificFormatter(double num, CurrencyTuple& res) {
  // Uses the exact power of ten rather than a multiple of three: 25000 gives "2.500" and "e4".
  if (const auto exponent = ExponentOrPlainText(num, res)) {
    res.Set(FormatNumber(num / std::pow(10.0, *exponent), "N3"), Format("e{0}", *exponent), false);
  }
}

void CurrencyNilionAbcFormatter(double num, CurrencyTuple& res) {
  if (const auto power = ThousandsOrPlainText(num, res)) {
    // The same switch to letters as in the ABC format, but the words below it keep the case they
    // have in the language's list.
    res.suffix = *power < kFirstLettersPower ? IllionAnnotation(*power) : Letters(*power);
  }
}

const std::vector<std::string>& illionsCache() {
  return RunLocal<TextState>().illions.Of(TranslationData::X().ILLIONS);
}

std::string IllionAnnotation(int thousands) {
  return EntryOf(illionsCache(), thousands, "Overflow_");
}

// Calls two formatters directly, so the result does not depend on the format in effect.
std::string CurrencyDebug(double num) {
  CurrencyTuple words;
  CurrencyTuple letters;
  CurrencyNilionFormatter(num, words);
  CurrencyAbcFormatter(num, letters);
  return words.ToString() + " = " + letters;
}

std::string DurationFormatter(std::int64_t sec, bool cutTheSecond) {
  struct Unit {
    std::int64_t dur;
    int mod;
    const char* label;
  };
  constexpr Unit kUnits[] = {
      {kSecondsPerDay, 9999, "d"}, {kSecondsPerHour, 24, "h"}, {kSecondsPerMinute, 60, "m"}, {1, 60, "s"}};

  if (sec == 0) return "now";
  // Saturating, because the lowest 64-bit value has no positive counterpart and plain negation
  // would overflow.
  const std::int64_t length = sec < 0 ? SaturatingSubtract<std::int64_t>(0, sec) : sec;
  std::string text = sec < 0 ? "-" : "";
  for (const Unit& unit : kUnits) {
    // Leaves out only the units longer than the whole duration. Zeros after the first unit stay:
    // 86400 gives " 1d 0h 0m 0s".
    if (length < unit.dur || (cutTheSecond && unit.dur == 1)) continue;
    text += Format(" {0}{1}", length / unit.dur % unit.mod, unit.label);
  }
  return text;
}

std::string Digit2(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

std::string DigitalClockFormatter(double dsec) {
  // nearbyint takes halves to the even neighbour. A countdown that has run past its end stays at zero.
  const int s = std::max(0, SaturatingCast<int>(std::nearbyint(dsec)));
  // From one day on only whole days show, so 90000 seconds read "1d". This also keeps the hours
  // below at 23 or less.
  if (s >= kSecondsPerDay) return Format("{0}d", s / kSecondsPerDay);
  const std::string minutes = Digit2(s / 60 % 60) + ':' + Digit2(s % 60);
  return s < kSecondsPerHour ? minutes : Digit2(s / 3600) + ':' + minutes;
}

std::string ShortDurationFormat(double dsec) {
  // Rounds up so that a countdown with 0.2 seconds left still reads "1s". Hours are then cut to
  // whole ones: 3599.5 becomes 3600 and reads "1h", and so does 7199.
  const int s = SaturatingCast<int>(std::ceil(dsec));
  return s < kSecondsPerHour ? Format("{0}s", s) : Format("{0}h", s / kSecondsPerHour);
}

std::string DateTimeFormatter(std::int64_t l) {
  // Asks for the offset at the moment `l` itself, not at the present, as the offset may differ
  // between the two, for example with daylight saving.
  return Dates::LongText(SaturatingAdd(l, Engine::Get().GetClock().UtcOffset(l)));
}

std::string BusinessNamesByNameIdx(int businessNameIdx) {
  const TranslationData& texts = TranslationData::X();
  // Must come before the lookup, since EntryOf would answer a negative index with an empty text.
  if (businessNameIdx < 0) return texts.Zone_All;
  return EntryOf(RunLocal<TextState>().zonesCache.Of(texts.Zone_Names), businessNameIdx, "ZoneUnknown_");
}

std::string BusinessNames(const BusinessData* bd) {
  // The conditional has the type of a BusinessConfig pointer even for null, which selects the
  // other overload; that one turns null into index -1 and so into the name for all zones.
  return BusinessNames(bd ? &bd->businessConfig : nullptr);
}

std::string BusinessNames(const BusinessConfig* bc) {
  return BusinessNamesByNameIdx(bc ? bc->nameIdx : -1);
}

std::string TutorialButtonLabel(int id) {
  return EntryOf(RunLocal<TextState>().tutorButtonLabelsCache.Of(TranslationData::X().Tutorial_Button), id,
                 "Overflow_");
}

std::string TripleDots(std::string_view mailTitle, int i) {
  return Strings::Length(mailTitle) < i ? std::string(mailTitle) : Substr(mailTitle, 0, i) + "...";
}

std::string Substr(std::string_view txt, int start, int maxlen) {
  // Settles negative starts and lengths of zero or less here, so Slice gets only a start from 0
  // and a positive length.
  return start < 0 || maxlen <= 0 ? std::string() : Strings::Slice(txt, start, maxlen);
}

std::string Stringify(const std::vector<int>& ints, std::string_view join) {
  std::string text;
  // {1, 2} joined with "," gives "1,2,", and an empty list gives an empty text.
  for (const int number : ints) text.append(std::to_string(number)).append(join);
  return text;
}

void detail::LogInvalidJson(std::string_view function, std::string_view json) {
  // An empty text would leave nothing to see in the log, so its length is reported instead.
  if (json.empty()) {
    KEP::Critical("TextUtility.{0}: Invalid JSON.length: {1}", function, json.size());
  } else {
    KEP::Critical("TextUtility.{0}: Invalid JSON: {1}", function, json);
  }
}

// Keeps a handle to the label, not a copy, and stores no measurements: each call asks the label
// again.
LengthCalculator::LengthCalculator(Label& label) : label_(label) {}

float LengthCalculator::PreferredWidth(std::string_view text) const {
  return label_->PreferredWidth(text);
}

float LengthCalculator::PreferredHeight(std::string_view text) const {
  return label_->PreferredHeight(text);
}

}  // namespace fm::TextUtility
