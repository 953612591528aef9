/*
 * Converts between seconds since 1970 and English date texts. The writers split the seconds into
 * calendar fields through ToCivil, and ParseSortable goes the other way, using SortableText to
 * check its own result.
 */
#include "engine/text/Dates.h"

#include <algorithm>
#include <chrono>

#include "engine/text/Format.h"
#include "engine/text/Strings.h"

namespace fm::Dates {
namespace {

namespace chrono = std::chrono;

struct Civil {
  int year;
  unsigned month, day, weekday;
  std::int64_t hour, minute, second;
};

// Clamps to the years 1 to 9999, which keeps the year within four digits.
Civil ToCivil(std::int64_t seconds) {
  constexpr std::int64_t kYear1 = -62135596800;
  constexpr std::int64_t kEndOfYear9999 = 253402300799;
  const chrono::sys_seconds time{chrono::seconds(std::clamp(seconds, kYear1, kEndOfYear9999))};
  // Floors rather than truncates, so times before 1970 work: -1 gives 31 December 1969 and a rest
  // of 86399, or 23:59:59.
  const chrono::sys_days day = chrono::floor<chrono::days>(time);
  const chrono::year_month_day date(day);
  const std::int64_t rest = (time - day).count();
  return {int{date.year()},
          unsigned{date.month()},
          unsigned{date.day()},
          chrono::weekday(day).c_encoding(),
          rest / 3600,
          rest / 60 % 60,
          rest % 60};
}

std::string TimeText(const Civil& t) {
  // Hour 0 becomes 12 AM, 12 stays 12 PM and 13 becomes 1 PM.
  return Format("{0}:{1:00}:{2:00} {3}", (t.hour + 11) % 12 + 1, t.minute, t.second, t.hour < 12 ? "AM" : "PM");
}

}  // namespace

std::string LongText(std::int64_t seconds) {
  constexpr const char* kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};
  const Civil t = ToCivil(seconds);
  // Weekdays count from 0 for Sunday, as the table does, but months from 1.
  return Format("{0}, {1} {2}, {3} {4}", kWeekdays[t.weekday], kMonths[t.month - 1], t.day, t.year, TimeText(t));
}

std::string GeneralText(std::int64_t seconds) {
  const Civil t = ToCivil(seconds);
  return Format("{0}/{1}/{2} {3}", t.month, t.day, t.year, TimeText(t));
}

std::string SortableText(std::int64_t seconds) {
  const Civil t = ToCivil(seconds);
  return Format("{0:0000}-{1:00}-{2:00} {3:00}:{4:00}:{5:00}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

std::optional<std::int64_t> ParseSortable(std::string_view text) {
  if (text.size() != 19) return std::nullopt;
  // An unreadable part counts as 0. The length check above keeps the offsets inside the text.
  const auto number = [&](int start, int length) { return Strings::ParseInt(text.substr(start, length)).value_or(0); };
  const chrono::year_month_day date = chrono::year(number(0, 4)) / number(5, 2) / number(8, 2);
  // Rejects days such as 30 February. An hour of 24 passes here, but rolls into the next day and
  // fails the comparison below.
  if (!date.ok()) return std::nullopt;
  const std::int64_t seconds = chrono::sys_seconds(chrono::sys_days(date)).time_since_epoch().count() +
                               std::int64_t{number(11, 2)} * 3600 + std::int64_t{number(14, 2)} * 60 + number(17, 2);
  // Writing it back checks the separators, the digits and the range of the time of day all at once.
  if (SortableText(seconds) != text) return std::nullopt;
  return seconds;
}

}  // namespace fm::Dates
