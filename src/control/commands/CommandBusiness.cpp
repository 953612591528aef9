/*
 * Buys levels for businesses, starts their production, collects their money and works out the
 * figures that their rows show. LevelsToBuy and Price serve both the queries and the purchase, so
 * the price on show and the price charged follow the same sums. A purchase adds the levels, takes
 * the money and then has milestones and buffs worked out again; the first one also starts
 * production.
 */
#include "control/commands/CommandBusiness.h"

#include "control/CommandController.h"
#include "control/Screen.h"
#include "control/Sounds.h"
#include "control/commands/CommandTutorial.h"
#include "framework/KEP.h"
#include "framework/media/AudioManager.h"
#include "services/analytics/TrackingHandler.h"

namespace fm::CommandBusiness {

namespace {

// Goes by the money in hand as well as the selected multiplier, so the answer can change as soon
// as money is spent.
double LevelsToBuy(const PlayerWorldData& world, const BusinessData& business) {
  return business.DetermineBuyNumber_ByMoneyByMultiplier(world.currentMoney, world.multiplierType);
}

double Price(const PlayerWorldData& world, const BusinessData& business) {
  return business.SpecialBusiness() ? 0 : business.BuyBusinessPrice_ByNumber(LevelsToBuy(world, business));
}

void OpenBusiness(CommandController& cc, BusinessData& business) {
  business.currentTimer = 0;
  // The same flag that ClickFeedBusiness sets, so a new business begins its first cycle without a
  // click.
  business.startFeed = true;
  cc.Tracking().TrackSwrvePlayerBuyBusiness(business);
  CommandTutorial::CheckTutorial(cc, TutorialPoint::Tutorial4_UseTimeWrap);
  CommandTutorial::CheckTutorial(cc, TutorialPoint::Tutorial9_PermaProfitMultiplier);
  CommandTutorial::CheckTutorial(cc, TutorialPoint::Tutorial10_PermaSpeedMultiplier);
}

}  // namespace

bool IsBusinessUnlocked(CommandController& cc, int businessId) {
  // The first business has none before it, so ids below 2 count as open. Business 3 opens once 2
  // has been bought, and stays locked if the world has no business 2.
  if (businessId < 2) return true;
  const BusinessData* previous = cc.World().BusinessDataById(businessId - 1);
  return previous && previous->HasBought();
}

bool CanBusinessBeBought(CommandController& cc, int businessId) {
  const PlayerWorldData& world = cc.World();
  const BusinessData* business = world.BusinessDataById(businessId);
  if (!business) return false;
  if (business->SpecialBusiness()) return true;
  return IsBusinessUnlocked(cc, businessId) && world.currentMoney >= Price(world, *business);
}

double BuyBusinessPriceById(CommandController& cc, int businessId) {
  const BusinessData* business = cc.World().BusinessDataById(businessId);
  return business ? Price(cc.World(), *business) : 0;
}

double GetMaxBuyNumber(CommandController& cc, int businessId) {
  const BusinessData* business = cc.World().BusinessDataById(businessId);
  return business ? LevelsToBuy(cc.World(), *business) : 0;
}

void ClickBuyBusiness(CommandController& cc, int businessId) {
  cc.LogRefStacktrace("ClickBuyBusiness", Format("ID: {0}", businessId));
  if (!IsBusinessUnlocked(cc, businessId)) return;
  PlayerWorldData& world = cc.World();
  BusinessData* business = world.BusinessDataById(businessId);
  if (!business) return;

  // Taken before the levels are added, since the price depends on the level already reached.
  const double price = Price(world, *business);
  if (world.currentMoney < price) {
    return cc.LogRefStacktrace("ClickBuyBusiness", Format("ID: {0}, Not enough money: {1} for {2}", businessId,
                                                          CurrencyText(world.currentMoney), CurrencyText(price)));
  }

  // Read before the levels are added, or a first purchase could not be told from a later one.
  const bool first = !business->HasBought();
  const bool gift = business->SpecialBusiness();
  // The levels are worked out again here, and so must come before the charge: with less money in
  // hand, LevelsToBuy could give fewer than the price covers.
  business->AddLevelNumber(gift ? 1 : LevelsToBuy(world, *business));
  cc.TriggerMoneyChanged(-price);
  // The new level may have reached a milestone, so this has to follow AddLevelNumber.
  cc.RecalculateMilestoneAndVipBuffs();

  CommandTutorial::CheckTutorial(cc, TutorialPoint::Tutorial1_MissionGuide);
  if (gift) cc.OnMissionChanged.Invoke();
  if (first) OpenBusiness(cc, *business);
  KEP::Audio()->PlaySFX(Sounds::kUpgradeBusiness);
}

void ClickFeedBusiness(CommandController& cc, int businessId) {
  KEP::Trace("ClickFeedBusiness {0}", businessId);
  BusinessData* business = cc.World().BusinessDataById(businessId);
  if (!business) return;
  business->startFeed = true;
  KEP::Audio()->PlaySFX(Sounds::kGetCoin);
}

void ClickCollectMoney(CommandController& cc, int businessId) {
  BusinessData* business = cc.World().BusinessDataById(businessId);
  if (business) cc.TriggerMoneyChanged(business->OnClickCollectMoney());
}

// Goes through all the businesses, because one purchase changes the money on which the others'
// prices, level counts and buy buttons depend.
void BoughtBusinessDoUpdate(CommandController& cc) {
  for (const std::shared_ptr<BusinessData>& business : cc.World().businessDatas) {
    cc.spawnManager->UpdateBusinessRowIfShown(business->idx);
  }
}

const BusinessMilestoneConfig* CurrentMilestoneData(CommandController& cc, int businessId, int delta) {
  const std::vector<BusinessMilestoneConfig>* milestones = cc.World().milestoneDictByBusiness.Find(businessId);
  const BusinessData* business = milestones ? cc.World().BusinessDataById(businessId) : nullptr;
  if (!business) return nullptr;
  // Widened to 64 bits so that adding `delta` cannot overflow. A cached index of -1 gives none for
  // `delta` 0 and the first milestone for `delta` 1.
  const std::int64_t index = std::int64_t{business->milestoneReachedCache} + delta;
  return index >= 0 && index < std::ssize(*milestones) ? &(*milestones)[static_cast<std::size_t>(index)] : nullptr;
}

float GetMilestoneSliderValueByBusinessId(CommandController& cc, int businessId) {
  const BusinessData* business = cc.World().BusinessDataById(businessId);
  if (!business) return 0;
  const BusinessMilestoneConfig* reached = CurrentMilestoneData(cc, businessId, 0);
  const BusinessMilestoneConfig* next = CurrentMilestoneData(cc, businessId, 1);
  const double from = reached ? reached->unlockCount : 0;
  // With milestones at 25 and 50, level 30 gives (30 - 25) / 25 = 0.2. Before the first milestone
  // the count starts from 0. A span of 1 is used when there is no higher milestone, which also
  // prevents a division by zero.
  const double span = next && next->unlockCount > from ? next->unlockCount - from : 1;
  return static_cast<float>((business->levelNumber - from) / span);
}

bool CanBuyCaretakerByBusinessId(CommandController& cc, int businessId) {
  const PlayerWorldData& world = cc.World();
  return !world.vipList.ActiveVipByBusiness(businessId) && world.CanBuyVip();
}

}  // namespace fm::CommandBusiness
