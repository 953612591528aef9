/*
 * Describes one booster and turns its use into an effect, its texts and its picture name. The item
 * type selects the behaviour, the power sets the strength, and the finer booster type serves to
 * find a rank within its group. Using a booster changes only a counter in the world and hands the
 * effect back, while the other methods just read. An item type that is not recognized gives empty
 * texts and an effect of 0.
 */
#include "model/boosters/BoosterItemConfig.h"

#include "engine/core/Numeric.h"
#include "framework/KEP.h"
#include "model/player/PlayerWorldData.h"
#include "model/text/TextUtility.h"
#include "model/text/TranslationData.h"
#include "model/util/TimeUtility.h"

namespace fm {

namespace {

// A run of items that share a picture's name; {0} takes the item's rank within the run.
struct Pictures {
  // Both ends belong to the run, and its enum values must be consecutive, because membership and
  // rank are worked out from their numbers.
  BoosterType first;
  BoosterType last;
  const char* name;
};

// The first run that contains the type wins. Runs of a single item have no placeholder, as there
// is no rank to show.
constexpr Pictures kPictures[] = {
    {BoosterType::TimeWarp1, BoosterType::TimeWarp4, "icon_booster_timewarp_0{0}"},
    {BoosterType::Caretaker1, BoosterType::Caretaker5, "icon_booster_caretaker{0}"},
    {BoosterType::VipCooldown1, BoosterType::VipCooldown1, "icon_booster_auto_refresh"},
    {BoosterType::AdWatchBoost1, BoosterType::AdWatchBoost1, "icon_booster_ad_watch_boost"},
    {BoosterType::PermanentEarningMultiplier1, BoosterType::PermanentEarningMultiplier3,
     "icon_booster_profit_multiplier_0{0}"},
    {BoosterType::PermanentSpeedMultiplier1, BoosterType::PermanentSpeedMultiplier1, "icon_booster_speed_multiplier"},
};

}  // namespace

// `boosterType` keeps its zero value, so ranks and picture names say nothing useful about such an
// item.
BoosterItemConfig::BoosterItemConfig(BoosterItemType itemType, double power)
    : boosterItemType(itemType), boosterPower(power) {}

// Take care with the argument order: the discount price comes first and the normal price fourth.
// Three of the arguments are doubles, so swapped ones would still compile.
BoosterItemConfig::BoosterItemConfig(double discountPrice, int isDiscount, double power, double price, int saleTag,
                                     BoosterItemType itemType, BoosterType type)
    : boosterItemType(itemType),
      boosterType(type),
      boosterPower(power),
      boosterPrice(price),
      isDiscount(isDiscount),
      discountPrice(discountPrice),
      saleTag(saleTag) {}

BoosterItemEffectTuple BoosterItemConfig::ClickConsumeBoosterItem(PlayerWorldData& world, double totalEarning,
                                                                  double /*lifetimeMoney*/) const {
  // Adds the use to the given counter, which stops at the largest int instead of wrapping round,
  // and packs the effect with this item's type.
  const auto counted = [this](int& uses, double effect) {
    uses = SaturatingAdd(uses, 1);
    return BoosterItemEffectTuple{boosterItemType, effect};
  };
  switch (boosterItemType) {
    // The effect of a time warp is an amount of money, while the other kinds return their power as
    // it is.
    case BoosterItemType::TimeWarp: return counted(world.timeWarpFromBoosterCount, GetValueTimeWrap(totalEarning));
    case BoosterItemType::PermanentEarningMultiplier: return counted(world.multiplierFromBoosterCount, boosterPower);
    case BoosterItemType::PermanentSpeedMultiplier: return counted(world.earningSpeedFromBoosterCount, boosterPower);
    // These three are returned without being counted in the world.
    case BoosterItemType::VipCooldown:
    case BoosterItemType::Caretaker:
    case BoosterItemType::AdWatchBoost: return {boosterItemType, boosterPower};
  }
  // Reached only by a value outside the listed types, for example a number cast to the enum. It is
  // reported and has no effect.
  LogRefCritical("ClickConsumeBoosterItem", Format("Unrecognized BoosterItemType: {0}", boosterItemType));
  return {boosterItemType, 0};
}

double BoosterItemConfig::GetValueTimeWrap(double totalEarning) const {
  // With a power of 4 and earnings of 10 per second, this is 14400 seconds times 10, or 144000.
  return TimeWarpSeconds() * totalEarning;
}

double BoosterItemConfig::GetValueMoneyBag(double lifetimeMoney) const {
  return boosterPower * lifetimeMoney;
}

std::string BoosterItemConfig::PrintName() const {
  const TranslationData& texts = TranslationData::X();
  switch (boosterItemType) {
    case BoosterItemType::TimeWarp: return Format(texts.Booster_TimeWarp_Name, boosterPower);
    case BoosterItemType::VipCooldown: return texts.Booster_SkillRefresh_Name;
    // Counts from the group marker, not from the first caretaker, so no 1 is added as in
    // GetImageName. The number starts at 1 if the marker stands directly before the first item.
    case BoosterItemType::Caretaker: return Format("Caretaker{0}", RankAfter(BoosterType::BoosterTypeCaretaker));
    case BoosterItemType::AdWatchBoost: return texts.Booster_AdBoost_Name;
    case BoosterItemType::PermanentEarningMultiplier:
      return Format(texts.Booster_ProfitMultiplier_Name, RankAfter(BoosterType::BoosterTypePermanentEarningMultiplier));
    case BoosterItemType::PermanentSpeedMultiplier: return texts.Booster_SpeedMultiplier_Name;
  }
  return {};
}

std::string BoosterItemConfig::PrintReward() const {
  const TranslationData& texts = TranslationData::X();
  switch (boosterItemType) {
    case BoosterItemType::TimeWarp:
      // Shows the length of time that GetValueTimeWrap pays for, since both use TimeWarpSeconds.
      return Format(texts.Booster_TimeWarp_Desc, TextUtility::ShortDurationFormat(TimeWarpSeconds()));
    case BoosterItemType::VipCooldown: return texts.Booster_SkillRefresh_Desc;
    case BoosterItemType::Caretaker: return PrintName() + " Description";
    case BoosterItemType::AdWatchBoost: return texts.Booster_AdBoost_Desc;
    case BoosterItemType::PermanentEarningMultiplier: return Format(texts.Booster_ProfitMultiplier_Desc, boosterPower);
    case BoosterItemType::PermanentSpeedMultiplier: return Format(texts.Booster_SpeedMultiplier_Desc, boosterPower);
  }
  return {};
}

std::string BoosterItemConfig::PrintDescription() const {
  const TranslationData& texts = TranslationData::X();
  if (boosterItemType == BoosterItemType::TimeWarp) return texts.Booster_TimeWarp_Desc;
  // The remaining kinds share the text of PrintReward, so a speed multiplier still shows its power
  // here.
  if (boosterItemType != BoosterItemType::PermanentEarningMultiplier) return PrintReward();
  return Format(texts.Booster_ProfitMultiplier_Desc, RankAfter(BoosterType::BoosterTypePermanentEarningMultiplier));
}

std::string BoosterItemConfig::PrintRewardConfirmationPopup(const PlayerWorldData& world) const {
  if (boosterItemType != BoosterItemType::TimeWarp) return {};
  // Computed like the effect in ClickConsumeBoosterItem but without counting a use, so a popup can
  // ask for it repeatedly. It goes by the world's estimated earnings at the time of the call.
  const BoosterItemEffectTuple effect{boosterItemType, GetValueTimeWrap(world.TotalEarningEstimated())};
  return effect.PrintRewardNoTypePrefixSeparatePosfix();
}

std::string BoosterItemConfig::GetImageName() const {
  for (const Pictures& run : kPictures) {
    // For TimeWarp3 the rank after TimeWarp1 is 2, and adding 1 gives "icon_booster_timewarp_03".
    if (boosterType >= run.first && boosterType <= run.last) return Format(run.name, RankAfter(run.first) + 1);
  }
  return {};
}

std::string BoosterItemConfig::PrintPrice() const {
  return ToText(boosterPrice);
}

std::string BoosterItemConfig::PrintStatus() const {
  return Format("{0} [Pow:{1}] [Price:{2}]", boosterItemType, boosterPower, boosterPrice);
}

void BoosterItemConfig::LogRefCritical(std::string_view fun, std::string_view msg) {
  KEP::RefCritical(TABLE_NAME, fun, msg);
}

void BoosterItemConfig::LogRefStacktrace(std::string_view fun, std::string_view msg) {
  KEP::RefStacktrace(TABLE_NAME, fun, msg);
}

// Only whole hours count.
double BoosterItemConfig::TimeWarpSeconds() const {
  // A power of 2.5 gives 7200 seconds, and one below 1 gives none. The saturating cast keeps a
  // huge power within the range of int.
  return static_cast<double>(TimeUtility::HoursToSeconds(SaturatingCast<int>(boosterPower)));
}

int BoosterItemConfig::RankAfter(BoosterType groupMarker) const {
  // Plain distance between two enum numbers: 0 for the marker itself, and negative for a type that
  // comes before it.
  return SaturatingSubtract(static_cast<int>(boosterType), static_cast<int>(groupMarker));
}

}  // namespace fm
