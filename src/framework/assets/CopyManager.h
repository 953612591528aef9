// The framework's own table of display texts by id. A file in the data folder goes before the packaged one.
#pragma once

#include "engine/core/Enum.h"
#include "engine/core/OrderedMap.h"
#include "engine/json/Record.h"

namespace fm {

NAMED_ENUM(LangSupport, ENG, IDN, None);

struct GameCopy {
  std::string id;
  std::string copy;
  RECORD_FIELDS(id, copy)
};

struct CopyWrapper {
  std::vector<GameCopy> contents;
  RECORD_FIELDS(contents)
};

class CopyManager {
 public:
  void Init();
  // A table that cannot be read is logged, and stays empty.
  void ChangeLanguage(LangSupport language);
  // "null" for the empty id. An unknown one throws std::out_of_range.
  std::string GetCopy(std::string_view id) const;
  std::string GetCurrentLanguageString() const;

 private:
  LangSupport currentLanguage = LangSupport::None;
  TextMap copyDict;
};

}  // namespace fm
