// Forgiving access to collections and callbacks, enum and random helpers, and canvas set-up.
#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

#include "engine/core/Base.h"
#include "engine/core/Enum.h"
#include "engine/core/OrderedMap.h"

namespace fm {

class Canvas;

namespace Util {

template <class... Params, class... Args>
void SafeInvoke(const std::function<void(Params...)>& a, Args&&... values) {
  if (a) a(std::forward<Args>(values)...);
}

template <class T>
bool IsNullOrEmpty(const std::vector<T>& arr) {
  return arr.empty();
}

// A default T for an index outside the list.
template <class T>
T SafeGet(const std::vector<T>& arr, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < arr.size() ? arr[static_cast<std::size_t>(i)] : T{};
}

template <class Key, class Value>
Value SafeGet(const OrderedMap<Key, Value>& dict, const std::type_identity_t<Key>& key) {
  const Value* value = dict.Find(key);
  return value ? *value : Value{};
}

template <class Key, class Value>
void SafeSet(OrderedMap<Key, Value>& dict, const std::type_identity_t<Key>& key, std::type_identity_t<Value> val) {
  dict[key] = std::move(val);
}

// Appends `t` unless the list holds it already.
template <class T>
void SafeAdd(std::vector<T>& list, std::type_identity_t<T> t) {
  if (std::find(list.begin(), list.end(), t) == list.end()) list.push_back(std::move(t));
}

template <class T, class Func>
auto ToArray(const std::vector<T>& arr, Func func) {
  std::vector<std::decay_t<std::invoke_result_t<Func, const T&>>> results;
  for (const T& element : arr) results.push_back(func(element));
  return results;
}

template <class T>
std::vector<T> CreateArray(const T& val, int count) {
  return std::vector<T>(static_cast<std::size_t>(std::max(count, 0)), val);
}

// From `start` up to but not including `count`, which is a bound and not a length.
std::vector<int> CreateIntArray(int start, int count);

// The value 0 for the empty text. Any other text that names no member throws std::invalid_argument, so a name that
// came from a file or the network goes through EnumFromName instead.
template <NamedEnum T>
T ToEnum(std::string_view s) {
  if (s.empty()) return T{};
  if (const std::optional<T> value = EnumFromName<T>(s)) return *value;
  throw std::invalid_argument("no enum member is named " + std::string(s));
}

template <NamedEnum T>
std::vector<T> GetEnumValues() {
  return EnumValues<T>();
}

template <NamedEnum T>
int GetEnumCount() {
  return static_cast<int>(EnumTable::Of<T>().Members().size());
}

// min <= n < max.
int Random(int min, int max);

// The list must not be empty.
template <class T>
T PickRandom(const std::vector<T>& arr) {
  return arr.at(static_cast<std::size_t>(Random(0, static_cast<int>(arr.size()))));
}

template <NamedEnum T>
T GetRandomEnum() {
  return PickRandom(GetEnumValues<T>());
}

// True in `chance` cases out of a hundred.
bool Roll(int chance);

// Adds the pairs whose keys `aDictionary` lacks, and answers `aDictionary`.
TextMap& AddDictionary(TextMap& aDictionary, const TextMap& bDictionary);

// Makes sure that the scene has its node "Event System". The engine routes the pointer with or without it.
void CreateDefaultEventSystem();
// An overlay for tools, laid out for 600 × 600.
Canvas& CreateCanvas(std::string Name);

}  // namespace Util

}  // namespace fm
