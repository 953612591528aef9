// A special guest of the park, with its buff and its picture.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "model/buffs/IBuff.h"

namespace fm {

class Sprite;

class SpecialVisitorBuffs final : public IBuff {
 public:
  SpecialVisitorBuffs() = default;
  SpecialVisitorBuffs(double strength, fm::BuffType type) : power(strength), buffEffect(type) {}

  fm::BuffType BuffType() const override { return buffEffect; }
  double BuffPower() const override { return power; }
  int BuffTarget() const override { return buffTarget; }

  double power = 0;
  fm::BuffType buffEffect = fm::BuffType::Invalid;
  int buffTarget = -1;
  RECORD_FIELDS(power, buffEffect, buffTarget)
};

// A loaded picture does not outlive the run, so it is stored as an empty record.
struct SpriteReference {
  std::shared_ptr<Sprite> picture;
  RECORD_FIELDS()
};

struct SpecialVisitorData {
  int ID = 0;
  std::vector<SpecialVisitorBuffs> buffs;
  SpriteReference sprite;
  RECORD_FIELDS(ID, buffs, sprite)

  bool isShown = false;
};

}  // namespace fm
