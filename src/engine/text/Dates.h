// Dates as English text. Times are seconds since 1970; add the clock's UTC offset first for a local date.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fm::Dates {

// "Saturday, December 26, 2026 1:05:09 PM"
std::string LongText(std::int64_t seconds);
// "12/26/2026 1:05:09 PM"
std::string GeneralText(std::int64_t seconds);
// "2026-12-26 13:05:09"
std::string SortableText(std::int64_t seconds);
// Reads exactly what SortableText writes.
std::optional<std::int64_t> ParseSortable(std::string_view text);

}  // namespace fm::Dates
