// The running total of the crystals gained from one source.
#pragma once

#include <cstdint>

#include "engine/json/Record.h"
#include "model/Enums.h"

namespace fm {

struct CrystalGainSourceData {
  CrystalGainSourceData() = default;
  explicit CrystalGainSourceData(CrystalSource source) : SourceType(source) {}

  CrystalSource SourceType{};
  std::int64_t TotalCrystalGained = 0;
  RECORD_FIELDS(SourceType, TotalCrystalGained)
};

}  // namespace fm
