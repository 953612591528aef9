// Hiring, assigning, boosting and dismissing caretakers.
#pragma once

#include <memory>

#include "model/Enums.h"

namespace fm {

class CommandController;
class VipData;

namespace CommandVip {

void ShowVipPanel(CommandController& cc, int businessId);
void DoUpdateVipPanel(CommandController& cc);

bool NextGachaWillBeAD(CommandController& cc);
// Free when `fromAd`. A hire that is refused answers none and changes nothing.
std::shared_ptr<VipData> GachaVip(CommandController& cc, int businessId, bool fromAd);
// A prize: free and unassigned. None when the world has no caretaker of that rarity.
std::shared_ptr<VipData> GachaVipRigged(CommandController& cc, RarityRank target, bool isPremium);
// Hands over a special caretaker that has been paid for.
void BuyPremiumVip(CommandController& cc, BoosterType boosterType);
void ShowPurchaseLegendaryWarning(CommandController& cc, const VipData& vip);

// `vipIdx` is a position in the world's `vipList.owned`.
void SetVipAsManager(CommandController& cc, int businessId, int vipIdx);
// With an advert the whole price comes back, and without one a share of it.
void SellVip(CommandController& cc, int vipId, bool AD);
void ActivateSelectedVipSkill(CommandController& cc, int businessId);
void ResetVipCooldown(CommandController& cc);

std::shared_ptr<VipData> GetVipByBusinessId(CommandController& cc, int businessId);
bool CheckVipCanBeBoostedByBusinessId(CommandController& cc, int businessId);
// What is left of the skill or of its cooldown: in seconds, and as a fraction that is 1 while the skill is ready.
double GetVipTimerByBusinessId(CommandController& cc, int businessId);
float GetVipTimerValueByBusinessId(CommandController& cc, int businessId);

}  // namespace CommandVip

}  // namespace fm
