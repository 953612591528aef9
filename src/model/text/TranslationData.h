// The texts of the live language, one field for each key: TranslationData::X().Window_Memento_Header.
// A text may hold placeholders for Format, and four are lists separated by "|": ILLIONS, Zone_Names, Tutorial_Button
// and Next_Loading_Labels.
#pragma once

#include <array>

#include "engine/json/Record.h"
#include "model/text/TextKeys.h"

// The extra step expands the list before RECORD_FIELDS quotes it.
#define FM_TEXT_FIELDS(...) \
  std::string __VA_ARGS__;  \
  RECORD_FIELDS(__VA_ARGS__)

namespace fm {

class TranslationData {
 public:
  static constexpr std::array<const char*, 1> LANGUAGES = {"EN"};
  static constexpr std::array<const char*, 1> LANGUAGE_NAMES = {"English"};

  // This run's table. Loading a language overwrites it in place, so references to its texts stay valid.
  static TranslationData& X();
  // The code of the language loaded last, to read or to assign.
  static std::string& CURRENT_LANGUAGE();

  // Every text starts as its key, so that a missing one shows on screen.
  TranslationData();
  ~TranslationData();
  TranslationData(const TranslationData&) = delete;
  TranslationData& operator=(const TranslationData&) = delete;

  FM_TEXT_FIELDS(FM_TEXT_KEYS)
};

}  // namespace fm

#undef FM_TEXT_FIELDS
