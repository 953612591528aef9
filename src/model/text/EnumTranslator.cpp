/*
 * Maps enum values to texts through constant tables, each row pairing a value with a translation
 * key or a fixed string. Player texts go through Get, which throws when a row is missing, or
 * handle special values around it; analytics texts use Find and fall back to a default. A buff is
 * written in two steps: its type selects a sentence format and a number style, then the styled
 * power is put into the sentence. Adding an enum value therefore usually means adding a row to the
 * matching table.
 */
#include "model/text/EnumTranslator.h"

#include <cmath>
#include <stdexcept>

#include "engine/text/Format.h"
#include "model/buffs/IBuff.h"
#include "model/text/CurrencyTuple.h"
#include "model/text/TranslationData.h"

namespace fm::EnumTranslator {

namespace {

using T = TranslationData;
using Key = std::string TranslationData::*;

// A Key is a pointer to a member of TranslationData, not a text. The tables can so be constants,
// while the text itself is read from the current data at each call.
const std::string& Text(Key key) {
  return TranslationData::X().*key;
}

// Works on any row type with a member called `value`. The scan is linear and the first match wins,
// so a second row for the same value would have no effect. The result points into the table, or is
// null if nothing matches.
template <class Row, std::size_t Count, class Enum>
const Row* Find(const Row (&table)[Count], Enum value) {
  for (const Row& row : table) {
    if (row.value == value) return &row;
  }
  return nullptr;
}

// The strict form of Find, for texts the player must see: a missing row throws with `error` and
// the value in the message.
template <class Row, std::size_t Count, class Enum>
const Row& Get(const Row (&table)[Count], Enum value, const char* error) {
  if (const Row* row = Find(table, value)) return *row;
  throw std::out_of_range(Format("{0}: {1}", error, value));
}

template <class Enum, class Answer>
struct Entry {
  Enum value;
  Answer answer;
};

constexpr Entry<BottomPanelButtonOrder, Key> kPanelButtons[] = {
    {BottomPanelButtonOrder::BPBSpinwheelCrane, &T::Main_MenuIcon_ClawMachine},
    {BottomPanelButtonOrder::BPBMileStatInfo, &T::Main_MenuIcon_Info},
    {BottomPanelButtonOrder::BPBFamePrestigeMemento, &T::Main_MenuIcon_Renew},
    {BottomPanelButtonOrder::BPBPowerUpBoosterShop, &T::Main_MenuIcon_Booster},
    {BottomPanelButtonOrder::BPBVideoJukebox, &T::Main_MenuIcon_Multiplier},
};

// How a power is written: `scale` times it, rounded down, goes into `format`.
struct PowerStyle {
  const char* format;
  double scale = 1;
  // Shows one decimal of a power that is not whole, in place of rounding down.
  bool keepsFraction = false;
};

// From here on a factor is shortened as money is. Only merged milestones get so far.
constexpr double kLongestFactor = 1e6;

// Whole factors show no decimal and others show one: 2 gives "x2" and 1.5 gives "x1.5". The scale
// plays no part when the fraction is kept.
constexpr PowerStyle kFactor{"x{0}", 1, true};
// Rounds down, so 2.7 gives "x2".
constexpr PowerStyle kWholeFactor{"x{0}"};
// For powers that are already percentages: 25 gives "+25%".
constexpr PowerStyle kPercentMore{"+{0}%"};
constexpr PowerStyle kPercentLess{"-{0}%"};
// For powers held as fractions: 0.25 is scaled to 25 and gives "+25%".
constexpr PowerStyle kFractionMore{"+{0}%", 100};
constexpr PowerStyle kFractionLess{"-{0}%", 100};

// The format is the sentence around the power, and PowerStyle is how the number inside it looks.
struct BuffText {
  BuffType value;
  Key format;
  PowerStyle power;
  // Fills the format's {1}.
  Key rarity = nullptr;
};

// The style must match the unit in which a buff's power is held, and similar buffs differ.
// ReduceCooldownAllVip takes 10 for "-10%", while ReduceSpinwheelCooldown takes 0.1 for it. The
// wrong style would be off by a factor of 100.
constexpr BuffText kBuffs[] = {
    {BuffType::IncreaseMoneyFromFlyingItem, &T::Memento_Increase_Money_Flying_Animals, kFractionMore},
    {BuffType::IncreaseProfitAllBusiness, &T::Memento_Increase_Earning_AllZone, kFactor},
    {BuffType::IncreaseSpeedAllBusiness, &T::Memento_Increase_EarningSpeed_AllZone, kFactor},
    {BuffType::ReduceUpgradeCostAllBusiness, &T::Memento_Reduce_UpgradeCost_AllZone, kPercentLess},
    {BuffType::IncreaseOfflineEarning, &T::Memento_Increase_OfflineEarning, kFractionMore},
    {BuffType::IncreaseFamePointOnPrestige, &T::Memento_Increase_StarPoint, kFractionMore},
    {BuffType::ReduceCooldownAllVip, &T::Memento_Reduce_Caretaker_Cooldown, kPercentLess},
    {BuffType::ReduceSpinwheelCooldown, &T::Memento_Reduce_FortuneGoRound_Cooldown, kFractionLess},
    {BuffType::IncreaseProfitOneBusiness, &T::Caretaker_Skill_Multiply, kFactor},
    {BuffType::IncreaseSpeedOneBusiness, &T::Caretaker_Skill_SpeedUp, kFactor},
    {BuffType::ReduceUpgradeCostOneBusiness, &T::Caretaker_Skill_Discount, kPercentLess},
    {BuffType::IncreaseSpeedAndProfitAllBusiness, &T::FrenzyMode_IncreaseSpeedAndProfitAllBusiness, kWholeFactor},
    {BuffType::IncreaseRareVip, &T::Memento_Increase_CaretakerHire_Chance, kPercentMore, &T::Caretaker_Rarity_Rare},
    {BuffType::IncreaseEpicVip, &T::Memento_Increase_CaretakerHire_Chance, kPercentMore, &T::Caretaker_Rarity_Epic},
    {BuffType::IncreaseRareFameItem, &T::INCREASE_RARE_FAMEITEM, kPercentMore},
    {BuffType::IncreaseEpicFameItem, &T::INCREASE_EPIC_FAMEITEM, kPercentMore},
};

// A type without a row, such as Invalid, throws, so both the sentence and the power text of a buff
// depend on this table.
const BuffText& BuffTextOf(BuffType type) {
  return Get(kBuffs, type, "Untranslated BuffType");
}

// Legendary has no row because X answers it before searching here.
constexpr Entry<RarityRank, Key> kRarities[] = {
    {RarityRank::Common, &T::Caretaker_Rarity_Common},
    {RarityRank::Rare, &T::Caretaker_Rarity_Rare},
    {RarityRank::Epic, &T::Caretaker_Rarity_Epic},
};

// Fixed strings, so these labels stay the same in every language.
constexpr Entry<MultiplierType, const char*> kMultipliers[] = {
    {MultiplierType::One, "x1"},       {MultiplierType::Ten, "x10"}, {MultiplierType::TwentyFive, "x25"},
    {MultiplierType::Hundred, "x100"}, {MultiplierType::Max, "MAX"},
};

constexpr Entry<IAPType, Key> kPacks[] = {
    {IAPType::CrystalPack1, &T::IAPName_CrystalPack_1A_NormalAndAlternate},
    {IAPType::CrystalPack2, &T::IAPName_CrystalPack_2A_NormalAndAlternate},
    {IAPType::CrystalPack3, &T::IAPName_CrystalPack_3A_NormalAndAlternate},
    {IAPType::CrystalPack4, &T::IAPName_CrystalPack_4A_NormalAndAlternate},
    {IAPType::CrystalPack5, &T::IAPName_CrystalPack_5A_NormalAndAlternate},
    {IAPType::CrystalPack6, &T::IbAPName_CrystalPack_6A_NormalAndAlternate},
};

// One row serves two audiences: name and description are keys for translated texts, while purpose
// is a fixed string for analytics.
struct PrizeText {
  ClawMachineRewardType value;
  Key name;
  Key description;
  const char* purpose;
};

constexpr PrizeText kPrizes[] = {
    {ClawMachineRewardType::CMCrystal, &T::ClawMachine_Reward_Crystal, &T::ClawMachine_Reward_Crystal_Desc, "crystal"},
    {ClawMachineRewardType::CMPermaProfit, &T::ClawMachine_Reward_PermaProfit, &T::ClawMachine_Reward_PermaProfit_Desc,
     "permanent_profit_multiplier"},
    {ClawMachineRewardType::CMPermaSpeed, &T::ClawMachine_Reward_PermaSpeed, &T::ClawMachine_Reward_PermaSpeed_Desc,
     "permanent_speed_multiplier"},
    {ClawMachineRewardType::CMCoupon, &T::ClawMachine_Reward_Coupon, &T::ClawMachine_Reward_Coupon_Desc, "coupon"},
    {ClawMachineRewardType::CMInGameCash, &T::ClawMachine_Reward_InGameCash, &T::ClawMachine_Reward_InGameCash_Desc,
     "in_game_cash"},
    {ClawMachineRewardType::CMRareCaretaker, &T::ClawMachine_Reward_RareCaretaker,
     &T::ClawMachine_Reward_RareCaretaker_Desc, "rare_caretaker"},
    {ClawMachineRewardType::CMEpicCaretaker, &T::ClawMachine_Reward_EpicCaretaker,
     &T::ClawMachine_Reward_EpicCaretaker_Desc, "epic_caretaker"},
};

const PrizeText& PrizeTextOf(ClawMachineRewardType type) {
  return Get(kPrizes, type, "Unknown ClawMachineRewardType");
}

// The analytics dashboards know the names below, odd ones included.
constexpr Entry<VideoAdsSource, const char*> kVideoPurposes[] = {
    {VideoAdsSource::SpinWheel, "crane_toy"},
    {VideoAdsSource::JukeBox, "double_earning"},
    {VideoAdsSource::JukeBoxExtend, "extend_double_earning"},
    {VideoAdsSource::OfflineEarning, "offline_multiplier"},
    {VideoAdsSource::FlyingItem, "flying_item"},
    {VideoAdsSource::GachaCaretaker, "caretaker_roll_3"},
    {VideoAdsSource::PrestigeExtra, "coupon_bonus25"},
    {VideoAdsSource::RerollMemento, "reroll_memento"},
    {VideoAdsSource::FrenzyMode, "frenzy_mode"},
    {VideoAdsSource::SellCaretaker, "caretaker_cashback"},
    {VideoAdsSource::FrenzyModeAgain, "extend_frenzy_mode"},
};

// A source without a row is still reported, by its number instead of a name.
constexpr Entry<CrystalSource, const char*> kCrystalPurposes[] = {
    {CrystalSource::DEBUG, "debug_cheat"},
    {CrystalSource::PurchaseBooster, "purchase_booster"},
    {CrystalSource::StageReward, "stage_reward"},
    {CrystalSource::PurchaseFameItemSlot, "expand_memento_slot"},
    {CrystalSource::PrestigeWithCrystal, "renewVoskWithCrystal"},
    {CrystalSource::FlyingItemShareReward, "flyingItem_shareReward"},
    {CrystalSource::FlyingItemRewardMultiplierWithCrystal, "flyingItemWithCrystal"},
    {CrystalSource::SpinWheelReward, "craneToy_reward"},
    {CrystalSource::InboxClaimItem, "inbox_claim_item"},
    {CrystalSource::InboxClaimAll, "inbox_claim_all"},
    {CrystalSource::Package, "package"},
    {CrystalSource::IAP, "iap"},
    {CrystalSource::PurchaseVip, "purchase_vip"},
    {CrystalSource::HardReset, "hard_rest"},
};

struct BoosterTracking {
  BoosterType value;
  // {0} takes the booster's power.
  const char* purpose;
  // The default is for rows that stand for no single item, such as BoosterTypeTimeWarp and
  // BoosterTypeTimeWarpCount.
  TrackingType type = TrackingType::TrackingTypeVirtualCoinCount;
};

// Serves both XTrackingPurpose and ToTrackingTypeEnum. Only the permanent multipliers have a {0};
// for the other rows the power does not show in the name.
constexpr BoosterTracking kBoosters[] = {
    {BoosterType::BoosterTypeTimeWarp, "timeWarp_type"},
    {BoosterType::TimeWarp1, "timeWarp_1", TrackingType::TimeWarp1},
    {BoosterType::TimeWarp2, "timeWarp_2", TrackingType::TimeWarp2},
    {BoosterType::TimeWarp3, "timeWarp_3", TrackingType::TimeWarp3},
    {BoosterType::TimeWarp4, "timeWarp_4", TrackingType::TimeWarp4},
    {BoosterType::BoosterTypeTimeWarpCount, "timeWarp_count"},
    {BoosterType::BoosterTypeCaretaker, "caretaker_type"},
    {BoosterType::Caretaker1, "caretaker_1", TrackingType::Caretaker1},
    {BoosterType::Caretaker2, "caretaker_2", TrackingType::Caretaker2},
    {BoosterType::Caretaker3, "caretaker_3", TrackingType::Caretaker3},
    {BoosterType::Caretaker4, "caretaker_4", TrackingType::Caretaker4},
    {BoosterType::Caretaker5, "caretaker_5", TrackingType::Caretaker5},
    {BoosterType::BoosterTypeCaretakerCount, "caretaker_count"},
    {BoosterType::VipCooldown1, "refreshments", TrackingType::VipCooldown},
    {BoosterType::AdWatchBoost1, "ad_watch_boost", TrackingType::AdWatchBoost},
    {BoosterType::BoosterTypePermanentEarningMultiplier, "permanent_profit_multiplier_type"},
    {BoosterType::PermanentEarningMultiplier1, "permanent_profit_multiplier_{0}",
     TrackingType::PermanentEarningMultiplier1},
    {BoosterType::PermanentEarningMultiplier2, "permanent_profit_multiplier_{0}",
     TrackingType::PermanentEarningMultiplier2},
    {BoosterType::PermanentEarningMultiplier3, "permanent_profit_multiplier_{0}",
     TrackingType::PermanentEarningMultiplier3},
    {BoosterType::BoosterTypePermanentEarningMultiplierCount, "permanent_profit_multiplier_count"},
    {BoosterType::PermanentSpeedMultiplier1, "permanent_speed_multiplier_{0}", TrackingType::PermanentSpeedMultiplier},
};

}  // namespace

std::string X(BottomPanelButtonOrder bpb) {
  return Text(Get(kPanelButtons, bpb, "Untranslated BottomPanelButton").answer);
}

std::string X(BuffType buffType) {
  const BuffText& row = BuffTextOf(buffType);
  // Passing "{0}" as the first argument puts that placeholder back while {1} becomes the rarity,
  // so the result is still a format waiting for the power. Without a rarity the text is returned
  // untouched, its {0} intact.
  return row.rarity ? Format(Text(row.format), "{0}", Text(row.rarity)) : Text(row.format);
}

// The style picks one of three ways: scaled and rounded down, shortened like money, or with at
// most one decimal.
std::string X(double power, BuffType buffType) {
  const PowerStyle& style = BuffTextOf(buffType).power;
  // Scaling comes before rounding, otherwise a fraction such as 0.25 would round down to 0 and not
  // give 25.
  if (!style.keepsFraction) return Format(style.format, std::floor(power * style.scale));
  // Applies from exactly 1,000,000 upwards and only to styles that keep the fraction; percentages
  // and whole factors have already returned.
  if (power >= kLongestFactor) return Format(style.format, CurrencyText(power));
  return Format(style.format, FormatNumber(power, power == std::floor(power) ? "N0" : "N1"));
}

std::string X(const IBuff& buff) {
  // The inner calls supply the sentence with its open {0} and the text for it, such as "+25%".
  return Format(X(buff.BuffType()), X(buff.BuffPower(), buff.BuffType()));
}

std::string X(RarityRank rr) {
  // Legendary is a fixed word in every language. It has to be tested first, since Get would throw
  // for it.
  return rr == RarityRank::Legendary ? "Legendary" : Text(Get(kRarities, rr, "Untranslated RarityRank").answer);
}

std::string X(MultiplierType multi) {
  return Get(kMultipliers, multi, "Invalid MultiplierType").answer;
}

std::string X(CurrencyFormat cf) {
  // Checked before the name is used, so a number outside the enum raises an error instead of
  // giving a cut-off text.
  if (!IsEnumMember(cf)) throw std::out_of_range(Format("Unknown CurrencyFormat: {0}", cf));
  // Drops the first two characters without comparing them, so each member's name has to begin with
  // "CF".
  return EnumName(cf).substr(std::string_view("CF").size());
}

std::string X(IAPType pack) {
  if (const auto* row = Find(kPacks, pack)) return Text(row->answer);
  // Every value from OfferPackFirstTime up to, but not including, IAPTypeCount shares the special
  // offer's text. A new offer placed inside that range needs no row; a pack outside it does, or
  // the call throws.
  if (pack >= IAPType::OfferPackFirstTime && pack < IAPType::IAPTypeCount) return Text(&T::Booster_SpecialOffer_Ribbon);
  throw std::out_of_range(Format("Unknown IAPType: {0}", pack));
}

std::string X(ClawMachineRewardType r) {
  return Text(PrizeTextOf(r).name);
}

std::string XDescription(ClawMachineRewardType r) {
  return Text(PrizeTextOf(r).description);
}

// Uses Find, so a source without a row gives an empty string where the player texts would throw.
std::string XTrackingPurpose(VideoAdsSource s) {
  const auto* row = Find(kVideoPurposes, s);
  return row ? row->answer : "";
}

std::string XTrackingPurpose(ClawMachineRewardType r) {
  // Searches kPrizes directly and not through PrizeTextOf, which would throw for an unknown prize.
  const auto* row = Find(kPrizes, r);
  return row ? row->purpose : "";
}

std::string XTrackingPurpose(BoosterType t, double p) {
  const auto* row = Find(kBoosters, t);
  // The stored purpose is itself a format, and `p` fills its {0} if it has one.
  return row ? Format(row->purpose, p) : "";
}

std::string XTrackingPurpose(CrystalSource s) {
  const auto* row = Find(kCrystalPurposes, s);
  return row ? row->answer : ToText(s);
}

// The fallback equals the default in BoosterTracking, so a caller cannot tell an unknown booster
// from a row that is no item.
TrackingType ToTrackingTypeEnum(BoosterType boosterItemEnum) {
  const auto* row = Find(kBoosters, boosterItemEnum);
  return row ? row->type : TrackingType::TrackingTypeVirtualCoinCount;
}

}  // namespace fm::EnumTranslator
