/*
 * Works out what a reward is worth with its bonus, and words that total for the player.
 */
#include "model/offers/OfferRewardData.h"

#include "engine/core/Numeric.h"
#include "engine/text/Format.h"

namespace fm {

std::int64_t OfferRewardData::GetTotalRewardValue() const {
  if (!IsBonusReward()) return RewardValue;
  // The fraction is dropped before multiplying: a value of 200 with a bonus of 250 gives 200 + 200
  // * 2 = 600.
  const auto hundreds = static_cast<double>(SaturatingCast<std::int64_t>(BonusValue / 100));
  // The product is a double and may exceed the integer range, hence the saturating cast.
  return SaturatingAdd(RewardValue, SaturatingCast<std::int64_t>(static_cast<double>(RewardValue) * hundreds));
}

std::string OfferRewardData::GetRewardString() const {
  const std::int64_t total = GetTotalRewardValue();
  switch (Type) {
    case OfferRewardType::RewardGem: return Format("{0} crystals", total);
    case OfferRewardType::RewardTimeWarp: return Format("Timewarp {0}h", total);
    case OfferRewardType::AutoRefresh: return "Auto Refresh VIP Skill";
    case OfferRewardType::FlyingItemBonus: return Format("Increase Flying Item Reward by {0}%", total);
    case OfferRewardType::SpinWheelBonus: return Format("Increase Spin Wheel Reward by {0}%", total);
    default: return {};
  }
}

}  // namespace fm
