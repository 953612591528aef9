/*
 * Builds a table of names and values from the text of an enum's member list, and looks members up
 * in it by either. The names are views into that text, which must outlive the table, as the
 * literal from NAMED_ENUM does.
 */
#include "engine/core/Enum.h"

#include <algorithm>

#include "engine/core/Base.h"
#include "engine/text/Strings.h"

namespace fm {

EnumTable::EnumTable(std::string_view source) {
  // Counts as the compiler does: "Common, Rare, Epic, Legendary = 9" gives 0, 1, 2 and 9. It is
  // 64-bit so that stepping past the largest int does not overflow.
  std::int64_t next = 0;
  while (!Strings::Trim(source).empty()) {
    std::string_view entry = Strings::TakeUntil(source, ',');
    const std::string_view name = Strings::TakeName(entry, '=');
    if (!entry.empty()) {
      const std::optional<int> value = Strings::ParseInt(entry);
      if (!value) Panic("a value in NAMED_ENUM must be a decimal literal");
      next = *value;
    }
    members_.push_back({name, static_cast<int>(next++)});
  }
  // Stable, so that of members sharing a value the first declared is the one Find(int) answers.
  std::ranges::stable_sort(members_, {}, &Member::value);
}

const EnumTable::Member* EnumTable::Find(int value) const {
  const auto found = std::ranges::find(members_, value, &Member::value);
  return found == members_.end() ? nullptr : &*found;
}

const EnumTable::Member* EnumTable::Find(std::string_view name, bool ignoreCase) const {
  const auto found = std::ranges::find_if(members_, [&](const Member& member) {
    return ignoreCase ? Strings::ToLower(member.name) == Strings::ToLower(name) : member.name == name;
  });
  return found == members_.end() ? nullptr : &*found;
}

std::string EnumTable::NameOf(int value) const {
  const Member* member = Find(value);
  return member ? std::string(member->name) : std::to_string(value);
}

}  // namespace fm
