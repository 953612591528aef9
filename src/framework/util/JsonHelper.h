// Lists and dictionaries in JSON. Reading takes a bare array, but writing wraps it as {"array":[...]}.
#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/json/Record.h"
#include "engine/text/Strings.h"

namespace fm {

template <class T>
struct JsonWrapper {
  std::vector<T> array;
  RECORD_FIELDS(array)
};

template <class T1, class T2>
struct JsonDictItem {
  T1 key{};
  T2 val{};
  RECORD_FIELDS(key, val)
};

namespace JsonHelper {

// Empty when the text is not an array of T.
template <class T>
std::vector<T> FromJSON(std::string_view json) {
  return FromJson<std::vector<T>>(json).value_or(std::vector<T>());
}

template <class T>
std::vector<T> FromJSONList(std::string_view json) {
  return FromJSON<T>(json);
}

template <class T1, class T2>
OrderedMap<T1, T2> FromJSONDict(std::string_view json) {
  OrderedMap<T1, T2> dict;
  for (auto& item : FromJSON<JsonDictItem<T1, T2>>(json)) dict.TryAdd(item.key, std::move(item.val));
  return dict;
}

// The empty text for an empty list.
template <class T>
std::string ToJSON(std::vector<T> arr) {
  return arr.empty() ? "" : ToJson(JsonWrapper<T>{std::move(arr)});
}

template <class T1, class T2>
std::string ToJSONDict(const OrderedMap<T1, T2>& dict) {
  std::vector<JsonDictItem<T1, T2>> items;
  for (const auto& [key, val] : dict) items.push_back({key, val});
  return ToJSON(std::move(items));
}

// The number of characters in the object's JSON.
template <class T>
int LogJSON(const T& obj) {
  return Strings::Length(ToJson(obj));
}

}  // namespace JsonHelper

}  // namespace fm
