// One memento: a permanent buff for the whole park. With every field zero it is an empty slot.
#pragma once

#include <string>

#include "engine/json/Record.h"
#include "model/Enums.h"
#include "model/buffs/IBuff.h"

namespace fm {

class FameItemData final : public IBuff {
 public:
  fm::BuffType BuffType() const override { return buffType; }
  double BuffPower() const override { return buffPower; }
  int BuffTarget() const override { return 0; }

  int id = 0;
  std::string name;
  RarityRank rarityRank = RarityRank::Common;
  fm::BuffType buffType = fm::BuffType::Invalid;
  float buffPower = 0;
  std::string skillText;
  RECORD_FIELDS(id, name, rarityRank, buffType, buffPower, skillText)
};

}  // namespace fm
