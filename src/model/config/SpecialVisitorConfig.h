// A row of a world's table of special visitors.
#pragma once

#include "engine/json/Record.h"

namespace fm {

struct SpecialVisitorConfig {
  int ID = 0;
  int PassiveProfitMultiplier = 0;
  // "bundle/sprite"
  std::string SpriteLocation;
  int worldId = 0;
  RECORD_FIELDS(ID, PassiveProfitMultiplier, SpriteLocation, worldId)
};

}  // namespace fm
