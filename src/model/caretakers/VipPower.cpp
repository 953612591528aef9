/*
 * Builds a caretaker's buffs from fixed or randomly drawn strengths, and uses an empty optional
 * for a buff that does not exist.
 */
#include "model/caretakers/VipPower.h"

#include "model/text/EnumTranslator.h"
#include "model/util/RandomUtility.h"

namespace fm {

VipPower::VipPower(double min, double max, double tick, fm::BuffType type)
    : VipPower(RandomUtility::FloatTick(min, max, tick), type) {}

std::optional<VipPower> VipPower::Init(double power, fm::BuffType type) {
  if (RandomUtility::IsZero(power)) return std::nullopt;
  return VipPower(power, type);
}

// Only a range that is zero at both ends means no buff; one from 0 to 5 always gives one.
std::optional<VipPower> VipPower::Init(double min, double max, double tick, fm::BuffType type) {
  if (RandomUtility::IsZero(min) && RandomUtility::IsZero(max)) return std::nullopt;
  return VipPower(min, max, tick, type);
}

std::optional<VipPower> VipPower::Reinit(const std::optional<VipPower>& stored) {
  // IsValid comes first because it also guards the dereferences after it.
  if (!IsValid(stored) || !IsEnumMember(stored->buffEffect) || RandomUtility::IsZero(stored->power))
    return std::nullopt;
  return stored;
}

std::string VipPower::ToString() const {
  return EnumTranslator::X(*this);
}

}  // namespace fm
