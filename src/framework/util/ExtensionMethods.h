// Parsing a record, and merging dictionaries.
#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/json/Record.h"

namespace fm::ExtensionMethods {

// None when the text is not the JSON of a T.
template <class T>
std::optional<T> ParseJSON(std::string_view json) {
  return FromJson<T>(json);
}

// A text's own characters, and the JSON of any other value.
inline std::string TextForm(const Json& value) {
  return value.IsText() ? value.AsText() : value.ToText();
}

template <class T, std::same_as<Json> Value>
std::optional<T> ParseJSON(const Value& obj) {
  return FromJson<T>(TextForm(obj));
}

// Values that are in `source` already win.
template <class T, class S>
void AppendDictionary(OrderedMap<T, S>& source, const OrderedMap<T, S>& collection) {
  for (const auto& [key, value] : collection) source.TryAdd(key, value);
}

}  // namespace fm::ExtensionMethods
