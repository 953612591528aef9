/*
 * Turns an absence into money that waits in the world until a click collects it.
 * CalculateOfflineTime has to run first, since CalculateOfflineEarning checks the offlineTime that
 * it books. The absence is split by how long each timed boost still ran, and each part is priced
 * on its own and added to offlineEarningValue. Collecting, whether plain, by advert or for
 * crystals, ends in ClickCollectOfflineEarning, which pays and clears both figures.
 */
#include "control/commands/CommandOfflineEarning.h"

#include <algorithm>

#include "control/CommandController.h"
#include "control/Screen.h"
#include "control/commands/Advert.h"
#include "engine/core/Numeric.h"
#include "engine/text/Format.h"
#include "model/util/RandomUtility.h"

namespace fm::CommandOfflineEarning {

namespace {

// An absence of one business, in seconds, split by the timed boosts that were still running.
struct Spans {
  std::int64_t both;
  std::int64_t skillOnly;
  std::int64_t multiplierOnly;
  std::int64_t neither;
};

// Each span is priced without the buffs that had run out. Leaving any out also leaves out the frenzy.
struct Pricing {
  // Picks the member of Spans that this row prices, so that one loop can serve all the rows.
  std::int64_t Spans::*span;
  OfflineBuffSource skip;
  OfflineBuffSource skip2;
};

constexpr Pricing kPricings[] = {
    {&Spans::multiplierOnly, OfflineBuffSource::FromVip, OfflineBuffSource::None},
    {&Spans::skillOnly, OfflineBuffSource::FromVideoJukebox, OfflineBuffSource::None},
    {&Spans::both, OfflineBuffSource::None, OfflineBuffSource::None},
    {&Spans::neither, OfflineBuffSource::FromVip, OfflineBuffSource::FromVideoJukebox},
};

// Both boosts run from the moment of leaving, so the shorter one lies wholly inside the longer.
// Away 100 with 30 of skill and 50 of multiplier left gives both 30, skillOnly 0, multiplierOnly
// 20 and neither 50. The four parts add up to the absence.
Spans Split(std::int64_t away, const VipData& caretaker, const VideoJukebox& multiplier) {
  const auto within = [away](double seconds) {
    // A boost that has run out counts as 0, and one that outlasts the absence counts only up to
    // its end. Without the clamp, a span could become negative.
    return std::clamp<std::int64_t>(SaturatingCast<std::int64_t>(seconds), 0, away);
  };
  // The caretaker's timer counts up towards buffDuration, while the jukebox already holds what
  // remains.
  const std::int64_t skill = within(static_cast<float>(caretaker.buffDuration) - caretaker.timer);
  const std::int64_t multiplied = within(multiplier.remainingTimer);
  const std::int64_t both = std::min(skill, multiplied);
  return {both, skill - both, multiplied - both, away - std::max(skill, multiplied)};
}

const OfflineEarningConfig& Config(CommandController& cc) {
  return cc.World().wc->offlineEarningConfig;
}

}  // namespace

std::int64_t CalculateOfflineTime(CommandController& cc, std::int64_t epoch, std::int64_t now) {
  PlayerWorldData& world = cc.World();
  const std::int64_t away = std::max<std::int64_t>(0, SaturatingSubtract(now, epoch));
  // Time beyond the benchmark is still waiting to be collected, so the new absence is added to it;
  // a shorter rest is replaced. With a benchmark of 60 and 30 seconds away, a stored 100 becomes
  // 130, but a stored 40 becomes 30.
  const bool uncollected = world.offlineTime > Config(cc).offlineEarningDurationBenchmark;
  if (world.TotalEarning() <= 0) {
    world.offlineTime = 0;
  } else {
    world.offlineTime = uncollected ? SaturatingAdd(world.offlineTime, away) : away;
  }
  // Only the new absence, not the sum, because the earlier part has already been priced.
  return away;
}

bool IsOfflineEarningRequirementFulfilled(CommandController& cc) {
  const PlayerWorldData& world = cc.World();
  return world.offlineTime > Config(cc).offlineEarningDurationBenchmark && world.TotalEarning() > 0;
}

void CalculateOfflineEarning(CommandController& cc, std::int64_t offlineTime) {
  if (offlineTime <= 0 || !IsOfflineEarningRequirementFulfilled(cc)) return;

  PlayerWorldData& world = cc.World();
  for (const Pricing& pricing : kPricings) {
    // Applied once for each row, before any business is read, since the revenue per second depends
    // on the boosts in force.
    world.buffCalculator.CalculateAndApplyBoost(cc, pricing.skip, pricing.skip2);
    for (const std::shared_ptr<BusinessData>& business : world.businessDatas) {
      const std::shared_ptr<VipData> caretaker = world.vipList.ActiveVipByBusiness(business->id);
      // A business without an active caretaker earns nothing in the player's absence.
      if (!caretaker) continue;
      const std::int64_t seconds = Split(offlineTime, *caretaker, cc.player.videoJukebox).*pricing.span;
      const double money = world.offlineEarning.MoneyProduced_ByTotalEarningByOfflineTime(
          business->RevenueProductionPerSecond(), seconds, 0);
      RandomUtility::Increment(world.offlineEarningValue, money);
    }
  }
}

void ShowOfflineEarningPopUp(CommandController& cc) {
  if (IsOfflineEarningRequirementFulfilled(cc)) cc.spawnManager->ShowOfflineEarningPopUp();
}

void ClickCollectOfflineEarning(CommandController& cc, int multiplier) {
  PlayerWorldData& world = cc.World();
  const double amount = multiplier * world.offlineEarningValue;
  cc.LogRefStacktrace("ClickCollectOfflineEarning",
                      Format("OfflineTime: {0}, MoneyProduced: {1}", world.offlineTime, CurrencyText(amount)));
  cc.TriggerMoneyChanged(amount);
  // Cleared with the value below, so that a second collection pays 0 and the next absence starts
  // afresh.
  world.offlineTime = 0;
  world.offlineEarningValue = 0;
}

void ClickCollectOfflineEarningVideoAds(CommandController& cc) {
  WatchAdvert(
      cc, VideoAdsSource::OfflineEarning, [&cc] { GiveRewardVideoCollectOfflineEarning(cc); },
      [&cc] { ClickCollectOfflineEarning(cc, 1); });
}

void GiveRewardVideoCollectOfflineEarning(CommandController& cc) {
  const double multiplier = static_cast<double>(Config(cc).offlineEarningBonusVideo) * cc.player.adsMultiplierBooster;
  // The multiplier is passed on as a whole number: a bonus of 2 with a booster of 1.5 gives 3.
  ClickCollectOfflineEarning(cc, SaturatingCast<int>(multiplier));
}

bool ClickCollectOfflineEarningWithCrystal(CommandController& cc) {
  const double cost = Config(cc).offlineEarningCrystalCost;
  if (!cc.HasCrystals(cost)) return false;
  cc.TriggerCrystalChanged(CrystalSource::PurchaseBooster, "offline_multiplier", -cost);
  ClickCollectOfflineEarning(cc, Config(cc).offlineEarningBonusCrystal);
  return true;
}

}  // namespace fm::CommandOfflineEarning
