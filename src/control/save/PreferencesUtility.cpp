/*
 * Passes texts to and from the engine's preferences, and turns other values into text before
 * storing them, so a saved number is read back as text.
 */
#include "control/save/PreferencesUtility.h"

#include "engine/Engine.h"
#include "engine/platform/Preferences.h"

namespace fm::PreferencesUtility {

void SaveString(std::string_view key, const FormatArg& value) {
  Engine::Get().Prefs().SetString(key, ToText(value));
}

std::string LoadString(std::string_view key) {
  return Engine::Get().Prefs().GetString(key);
}

void Delete(std::string_view key) {
  Engine::Get().Prefs().DeleteKey(key);
}

}  // namespace fm::PreferencesUtility
