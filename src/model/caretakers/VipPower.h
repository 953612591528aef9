// One buff of a caretaker.
#pragma once

#include <optional>
#include <string>

#include "engine/json/Record.h"
#include "model/buffs/IBuff.h"

namespace fm {

class VipPower final : public IBuff {
 public:
  VipPower() = default;
  VipPower(double strength, fm::BuffType type) : power(strength), buffEffect(type) {}
  // Draws the strength in steps of `tick`, both ends included.
  VipPower(double min, double max, double tick, fm::BuffType type);

  // None for a strength, or a range, of zero.
  static std::optional<VipPower> Init(double power, fm::BuffType type);
  static std::optional<VipPower> Init(double min, double max, double tick, fm::BuffType type);
  // An absent power is stored as a record of zeros; this turns it back into none.
  static std::optional<VipPower> Reinit(const std::optional<VipPower>& stored);
  static bool IsValid(const std::optional<VipPower>& power) { return power && !power->Invalid(); }

  fm::BuffType BuffType() const override { return buffEffect; }
  double BuffPower() const override { return power; }
  int BuffTarget() const override { return buffTarget; }

  bool Invalid() const { return buffEffect == fm::BuffType::Invalid; }
  std::string ToString() const;

  double power = 0;
  fm::BuffType buffEffect = fm::BuffType::Invalid;
  int buffTarget = -1;
  RECORD_FIELDS(power, buffEffect, buffTarget)
};

}  // namespace fm
