// The model's enums as texts: X for the player, in the live language, and XTrackingPurpose for analytics.
// X and XDescription throw std::out_of_range for a value that has no text, such as BuffType::Invalid.
#pragma once

#include <string>

#include "model/Enums.h"

namespace fm {

class IBuff;

namespace EnumTranslator {

std::string X(BottomPanelButtonOrder bpb);
// A format whose {0} takes the power's text.
std::string X(BuffType buffType);
// "x2", "+25%" or "-10%".
std::string X(double power, BuffType buffType);
std::string X(const IBuff& buff);
std::string X(RarityRank rr);
std::string X(MultiplierType multi);
std::string X(CurrencyFormat cf);
// What the store calls the product: a crystal pack's name, or the special offer.
std::string X(IAPType pack);
std::string X(ClawMachineRewardType r);
std::string XDescription(ClawMachineRewardType r);

// Empty for an unknown value.
std::string XTrackingPurpose(VideoAdsSource s);
std::string XTrackingPurpose(ClawMachineRewardType r);
std::string XTrackingPurpose(BoosterType t, double p);
// The digits of an unknown value.
std::string XTrackingPurpose(CrystalSource s);
// TrackingTypeVirtualCoinCount for what is no item.
TrackingType ToTrackingTypeEnum(BoosterType boosterItemEnum);

}  // namespace EnumTranslator

}  // namespace fm
