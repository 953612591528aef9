/*
 * Turns an amount into a prefix and a suffix and joins the two for display. The rich text forms
 * all go through WithSmallSuffix, which decides what happens when there is no suffix; the others
 * only add a currency sign or a trailing mark.
 */
#include "model/text/CurrencyTuple.h"

#include "engine/text/Strings.h"
#include "model/text/TextUtility.h"
#include "model/util/RandomUtility.h"

namespace fm {

namespace {

// Kept as text because it is pasted into the tag, giving "<size=80%>".
constexpr const char* kSuffixSize = "80";

}  // namespace

CurrencyTuple::CurrencyTuple(std::string prefix, std::string suffix)
    : prefix(std::move(prefix)), suffix(std::move(suffix)) {}

CurrencyTuple& CurrencyTuple::ResetFrom(double val) {
  TextUtility::CurrencyFormatter(RandomUtility::Limit(val), *this);
  return *this;
}

CurrencyTuple& CurrencyTuple::Set(std::string newPrefix, std::string newSuffix, bool withCapitalCase) {
  prefix = std::move(newPrefix);
  suffix = withCapitalCase ? ToCapitalCase(newSuffix) : std::move(newSuffix);
  return *this;
}

std::string CurrencyTuple::ToCapitalCase(std::string_view text) {
  // Lowering first means that "MILLION" and "million" both end as "Million".
  return Strings::ToTitleCase(Strings::ToLower(text));
}

std::string CurrencyTuple::ToString() const {
  return prefix + ' ' + suffix;
}

std::string CurrencyTuple::ToTMP(std::string_view end) const {
  return WithSmallSuffix(' ', kSuffixSize, end);
}

std::string CurrencyTuple::ToBreakTMP(std::string_view end) const {
  return WithSmallSuffix('\n', kSuffixSize, end);
}

std::string CurrencyTuple::ToBreakMidPercentTMP() const {
  // The blank separates the sign from a suffix. Prefix "12" alone gives "12%", while "1.2" with
  // "million" ends in "million</size> %".
  return ToBreakTMP() + (suffix.empty() ? "%" : " %");
}

std::string CurrencyTuple::ToBreakXTMP() const {
  return ToBreakTMP() + (suffix.empty() ? "X" : " X");
}

std::string CurrencyTuple::ToDollarTMP() const {
  return currency + ToTMP();
}

std::string CurrencyTuple::ToDollarBreakTMP(std::string_view end, std::string_view sizeBottom) const {
  return currency + WithSmallSuffix('\n', sizeBottom, end);
}

std::string CurrencyTuple::WithSmallSuffix(char separator, std::string_view size, std::string_view end) const {
  // Without a suffix the separator, the tag and `end` are all dropped, so no empty second line
  // appears.
  if (suffix.empty()) return prefix;
  return prefix + separator + Format("<size={0}%>{1}{2}</size>", size, suffix, end);
}

}  // namespace fm
