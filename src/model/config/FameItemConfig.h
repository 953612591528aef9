// The rows that mementos are drawn from.
#pragma once

#include "engine/json/Record.h"
#include "model/Enums.h"

namespace fm {

struct FameItemRarityConfig {
  RarityRank rarityRank = RarityRank::Common;
  std::string skillText;
  // The roll reaches up to powerMax + 1.
  float powerMin = 0;
  float powerMax = 0;
  int gachaWeight = 0;
  BuffType buffType = BuffType::Invalid;
  RECORD_FIELDS(rarityRank, skillText, powerMin, powerMax, gachaWeight, buffType)
};

// One craft within the range has its Rare and Epic weights raised by these percentages; 100 guarantees the rarity.
struct FameItemExtraConfig {
  int rollRangeStart = 0;
  int rollRangeEnd = 0;
  int rareRate = 0;
  int epicRate = 0;
  RECORD_FIELDS(rollRangeStart, rollRangeEnd, rareRate, epicRate)
};

}  // namespace fm
