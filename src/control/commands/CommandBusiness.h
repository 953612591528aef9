// Buying and running businesses, and what their rows show. An unknown id is logged, and changes nothing.
#pragma once

namespace fm {

class CommandController;
struct BusinessMilestoneConfig;

namespace CommandBusiness {

// Each business opens when the one before it has been bought.
bool IsBusinessUnlocked(CommandController& cc, int businessId);
// These four go by the selected buy multiplier.
bool CanBusinessBeBought(CommandController& cc, int businessId);
double BuyBusinessPriceById(CommandController& cc, int businessId);
double GetMaxBuyNumber(CommandController& cc, int businessId);
void ClickBuyBusiness(CommandController& cc, int businessId);

// Starts a production cycle.
void ClickFeedBusiness(CommandController& cc, int businessId);
void ClickCollectMoney(CommandController& cc, int businessId);
void BoughtBusinessDoUpdate(CommandController& cc);

// `delta` 0 is the last milestone reached and 1 the next; none beyond the list. Valid until the next load.
const BusinessMilestoneConfig* CurrentMilestoneData(CommandController& cc, int businessId, int delta);
// 0 at one milestone and 1 at the next. After the last it counts levels, and so goes beyond 1.
float GetMilestoneSliderValueByBusinessId(CommandController& cc, int businessId);
bool CanBuyCaretakerByBusinessId(CommandController& cc, int businessId);

}  // namespace CommandBusiness

}  // namespace fm
