// Enums that know their members' names, which are said once:
//
//   NAMED_ENUM(RarityRank, Common, Rare, Epic, Legendary = 9);
//
// Use it at namespace scope. Explicit values are decimal literals. A trailing underscore is not part of a name.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#define NAMED_ENUM(Type, ...)                            \
  enum class Type : std::int32_t { __VA_ARGS__ };        \
  [[maybe_unused]] inline const char* EnumSource(Type) { \
    return #__VA_ARGS__;                                 \
  }                                                      \
  static_assert(true)

namespace fm {

template <class T>
concept NamedEnum = requires(T value) {
  EnumSource(value);
};

class EnumTable {
 public:
  struct Member {
    std::string_view name;
    int value = 0;
  };

  explicit EnumTable(std::string_view source);

  const std::vector<Member>& Members() const { return members_; }
  const Member* Find(int value) const;
  const Member* Find(std::string_view name, bool ignoreCase) const;
  std::string NameOf(int value) const;

  template <NamedEnum T>
  static const EnumTable& Of() {
    static const EnumTable table(EnumSource(T{}));
    return table;
  }

 private:
  std::vector<Member> members_;
};

// The member's name, or the digits of a value that is no member.
template <NamedEnum T>
std::string EnumName(T value) {
  return EnumTable::Of<T>().NameOf(static_cast<int>(value));
}

template <NamedEnum T>
bool IsEnumMember(T value) {
  return EnumTable::Of<T>().Find(static_cast<int>(value)) != nullptr;
}

template <NamedEnum T>
std::optional<T> EnumFromName(std::string_view name, bool ignoreCase = false) {
  const EnumTable::Member* member = EnumTable::Of<T>().Find(name, ignoreCase);
  return member ? std::optional(static_cast<T>(member->value)) : std::nullopt;
}

// In ascending order of value.
template <NamedEnum T>
std::vector<T> EnumValues() {
  std::vector<T> values;
  for (const EnumTable::Member& member : EnumTable::Of<T>().Members()) values.push_back(static_cast<T>(member.value));
  return values;
}

}  // namespace fm
