// Texts and lists in the preferences. Nothing here flushes.
#pragma once

#include <vector>

#include "engine/text/Format.h"

namespace fm::PreferencesUtility {

inline constexpr const char* EXT_ARRAY_LIST = "_COUNT";

void SaveString(std::string_view key, const FormatArg& value);
// Empty when the key is missing.
std::string LoadString(std::string_view key);
void Delete(std::string_view key);

// The length goes under "name_COUNT", and the elements under "name_0", "name_1", ...
template <class T>
void SaveArray(const std::string& arrName, const std::vector<T>& arr) {
  SaveString(arrName + EXT_ARRAY_LIST, arr.size());
  for (std::size_t i = 0; i < arr.size(); ++i) SaveString(Format("{0}_{1}", arrName, i), arr[i]);
}

template <class T>
void SaveList(const std::string& listName, const std::vector<T>& list) {
  SaveArray(listName, list);
}

}  // namespace fm::PreferencesUtility
