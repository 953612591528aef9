/*
 * Checks a whole configuration and reports the first rule that it breaks, as text that names the
 * record and what is wrong with it. WhyUnplayable passes one Verdict through a check for each
 * part; a check names the record at hand and then states rules about it. The first broken rule
 * stays, yet the later checks still run, so each must cope with values that an earlier one
 * refused. Tables over the row limit are left before their rows are walked.
 */
#include "model/config/GameConfig.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "engine/text/Format.h"

namespace fm {

namespace {

// The only world that a player can reach.
constexpr int kPlayedWorld = 1;

// The upper bounds are far beyond any sensible tuning. They keep lists small and products of ints within an int.
constexpr int kMaxLength = 1000;
// Rows of one table. The packaged tables have a few dozen for each world.
constexpr int kMaxRows = 10000;
// With the largest factor this gives 10000 * 100000 = 1,000,000,000, which still fits a 32-bit
// int.
constexpr int kMaxWeight = 100000;
constexpr int kMaxFactor = 10000;
// 100000 hours are 360,000,000 seconds, so even a conversion to seconds fits a 32-bit int.
constexpr int kMaxMinutesOrHours = 100000;
// Two such amounts add up to 2,000,000,000 and fit a 32-bit int; three do not.
constexpr int kMaxAmount = 1000000000;
// Being above zero, this bound refuses a tick of zero as well as a negative one.
constexpr double kMinTick = 1e-6;

// Remembers the first rule that is broken.
class Verdict {
 public:
  // Names the record that the following rules are about. The name is only put together for a broken rule, since a
  // table may have many rows.
  void In(std::string_view record) { In(record, kNoRow); }
  // The name is kept as a view, so its text must last until the next In. The callers pass
  // literals.
  void In(std::string_view table, std::size_t row) {
    record_ = table;
    row_ = row;
  }

  // Once there is a reason, later calls change nothing. A row index counts from 0: the fourth
  // stage without spans gives "stageConfigs[3]: missionSpans is empty".
  void Require(bool holds, std::string_view otherwise) {
    if (holds || reason) return;
    const std::string record = row_ == kNoRow ? std::string(record_) : Format("{0}[{1}]", record_, row_);
    reason = Format("{0}: {1}", record, otherwise);
  }
  // Both ends are allowed. The comparison is negated as a whole so that NaN, which compares false
  // with everything, is refused too; testing for value < min || value > max would let it through.
  void Within(std::string_view field, double value, double min, double max) {
    if (!(value >= min && value <= max)) Require(false, Format("{0} is {1}, not {2} to {3}", field, value, min, max));
  }
  // The floor itself is refused, and so are NaN and infinity. There is no other upper bound.
  void Above(std::string_view field, double value, double floor) {
    if (!(value > floor && std::isfinite(value)))
      Require(false, Format("{0} is {1}, not above {2}", field, value, floor));
  }
  template <class T>
  void EachWithin(std::string_view field, const std::vector<T>& values, double min, double max) {
    // An empty list passes, so a list that needs an entry must be tested for that separately.
    if (values.size() > kMaxLength) Require(false, Format("{0} has more than {1} entries", field, kMaxLength));
    for (const T value : values) Within(field, value, min, max);
  }
  // Whether the table is short enough for its rows to be looked at.
  template <class Row>
  bool FewRows(std::string_view table, const std::vector<Row>& rows) {
    // The table stays the current record, so rules stated before the next In are reported without
    // a row index.
    In(table);
    Within("the number of rows", static_cast<double>(rows.size()), 0, kMaxRows);
    return rows.size() <= kMaxRows;
  }

  std::optional<std::string> reason;

 private:
  // Becomes the largest std::size_t, which no row index reaches.
  static constexpr std::size_t kNoRow = -1;
  std::string_view record_;
  std::size_t row_ = kNoRow;
};

// Answers whether a key came before, in constant time.
template <class Key>
class Seen {
 public:
  // Asking also records the key, so a row must ask only once or it would count as its own repeat.
  bool Again(Key key) { return !keys_.insert(std::move(key)).second; }

 private:
  std::unordered_set<Key> keys_;
};

// One key of two ints, such as a world and a row id.
std::int64_t Pair(int first, int second) {
  // The first int fills the upper 32 bits and the second the lower: Pair(1, 2) is 4294967298.
  // Without the unsigned cast a negative second int would spread its sign over the upper half, and
  // Pair(1, -1) and Pair(2, -1) would both be -1.
  return static_cast<std::int64_t>(first) << 32 | static_cast<std::uint32_t>(second);
}

// Gives false only when the table is too long to walk. A missing or repeated world goes to the
// verdict and still gives true. An empty table breaks the rule, since world 1 needs a row.
template <class Row>
bool CheckOneRowPerWorld(Verdict& v, const char* name, const std::vector<Row>& table) {
  if (!v.FewRows(name, table)) return false;
  v.Require(std::ranges::count(table, kPlayedWorld, &Row::worldId) > 0, "there is no row for the first world");
  Seen<int> worlds;
  for (const Row& row : table) v.Require(!worlds.Again(row.worldId), "a worldId is repeated");
  return true;
}

// Takes blocks that are single records, so In gets no row and the messages carry no index.
void CheckBlocks(Verdict& v, const GameConfig& config) {
  v.In("adsConfig");
  v.Within("adMultiplierDuration", static_cast<double>(config.adsConfig.adMultiplierDuration), 1, kMaxAmount);
  v.Within("adMultiplierMax", config.adsConfig.adMultiplierMax, 0, kMaxAmount);
  v.Within("adMultiplierPower", config.adsConfig.adMultiplierPower, 1, kMaxFactor);

  v.In("gameplayMatrix");
  v.Within("fameDefaultMultiplier", config.gameplayMatrix.fameDefaultMultiplier, 0, kMaxFactor);
  v.Within("prestigeAdBonusFactor", config.gameplayMatrix.prestigeAdBonusFactor, 0, kMaxFactor);
  v.Within("prestigeTutorialFame", config.gameplayMatrix.prestigeTutorialFame, 0, kMaxAmount);

  const OfflineEarningConfig& offline = config.offlineEarningConfig;
  v.In("offlineEarningConfig");
  v.Within("offlineEarningBonusCrystal", offline.offlineEarningBonusCrystal, 1, kMaxFactor);
  v.Within("offlineEarningBonusVideo", offline.offlineEarningBonusVideo, 1, kMaxFactor);
  v.Within("offlineEarningCrystalCost", offline.offlineEarningCrystalCost, 0, kMaxAmount);
}

void CheckExtra(Verdict& v, const ExtraConfig& extra) {
  v.In("extraConfig");
  v.Above("fameItemBaseCost", extra.fameItemBaseCost, 0);
  v.Above("fameItemNextCostMultiplier", extra.fameItemNextCostMultiplier, 0);
  v.Within("fameItemPercentTick", extra.fameItemPercentTick, kMinTick, kMaxAmount);
  v.Within("fameItemPowerTick", extra.fameItemPowerTick, kMinTick, kMaxAmount);
  // The maximum comes first because it is the upper bound of the minimum. The minimum has no lower
  // bound of its own: any int up to the maximum passes.
  v.Within("fameItemMaxSlot", extra.fameItemMaxSlot, 1, kMaxLength);
  v.Within("fameItemMinSlot", extra.fameItemMinSlot, std::numeric_limits<int>::min(), extra.fameItemMaxSlot);
  v.Above("vipBaseCost", extra.vipBaseCost, 0);
  v.Above("vipNextCostMultiplier", extra.vipNextCostMultiplier, 0);
  v.Within("vipPowerTick", extra.vipPowerTick, kMinTick, kMaxAmount);
  v.Within("vipPercentTick", extra.vipPercentTick, kMinTick, kMaxAmount);
  v.Within("vipDurationTick", extra.vipDurationTick, kMinTick, kMaxAmount);
  v.Within("vipCooldownTick", extra.vipCooldownTick, kMinTick, kMaxAmount);
  v.Within("vipSellRatioWithoutAds", extra.vipSellRatioWithoutAds, 0, 1);
  v.Within("vipMaxCount", extra.vipMaxCount, 1, kMaxLength);
  v.Within("hardResetCost", extra.hardResetCost, 0, kMaxAmount);
  v.EachWithin("frenzyNextDelay", extra.frenzyNextDelay, 0, kMaxMinutesOrHours);
  v.Within("frenzyEffectDuration", extra.frenzyEffectDuration, 1, kMaxMinutesOrHours);
  v.Within("frenzyExtendDuration", extra.frenzyExtendDuration, 0, kMaxMinutesOrHours);
  v.Within("frenzyClaimDeadline", extra.frenzyClaimDeadline, 0, kMaxMinutesOrHours);
  v.Within("frenzyEffectPower", extra.frenzyEffectPower, 1, kMaxAmount);
  v.Within("frenzyInjuryTime", static_cast<double>(extra.frenzyInjuryTime), 0, kMaxAmount);
  v.Within("constFactorOfflineEarningAndFlyingItem", extra.constFactorOfflineEarningAndFlyingItem, 0, kMaxAmount);
  v.Within("prestigeCrystalCost", extra.prestigeCrystalCost, 0, kMaxAmount);
  v.Within("initialCrystal", extra.initialCrystal, 0, kMaxAmount);
  v.Within("caretakerVideoMod", extra.caretakerVideoMod, 1, kMaxAmount);
  // Any order passes, but a missing, doubled or unknown page does not, since the entries must be
  // those of the default order.
  v.Require(std::ranges::is_permutation(extra.panelButtonsOrder, ExtraConfig().panelButtonsOrder),
            "panelButtonsOrder does not name each page once");
}

// An empty table passes, as it stands for the packaged one.
void CheckBusinesses(Verdict& v, const std::vector<BusinessConfig>& table) {
  if (!v.FewRows("businessConfigs", table)) return;
  Seen<std::int64_t> ids;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const BusinessConfig& row = table[i];
    v.In("businessConfigs", i);
    v.Within("id", row.id, 1, kMaxLength);
    // The world is part of the key, so the same id may occur once in each world.
    v.Require(!ids.Again(Pair(row.worldId, row.id)), "id is repeated");
    v.Above("price", row.price, 0);
    // Strictly above: a factor of exactly 1 is refused.
    v.Above("priceFactor", row.priceFactor, 1);
    v.Above("profit", row.profit, 0);
    v.Above("interval", row.interval, 0);
    v.Within("milestone", row.milestone, 0, kMaxLength);
  }
  // A filtered copy; the table itself stays whole. When world 1 has no rows, the rule below is
  // skipped.
  const std::vector<BusinessConfig> played = RowsOfWorld(table, kPlayedWorld);
  v.In("businessConfigs");
  v.Require(played.empty() || std::ranges::count(played, 1, &BusinessConfig::special) > 0,
            "none is special, so a new player could buy nothing");
}

void CheckVipRarities(Verdict& v, const std::vector<VipRarityConfig>& table) {
  if (!v.FewRows("vipRarityConfigs", table)) return;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const VipRarityConfig& row = table[i];
    v.In("vipRarityConfigs", i);
    // Legendary is a member of the enum, so the member test alone would let it through.
    v.Require(IsEnumMember(row.Type) && row.Type != RarityRank::Legendary, "Type is not Common, Rare or Epic");
    v.Within("GachaWeight", row.GachaWeight, 0, kMaxWeight);
    // The minimum is the lower bound of the maximum: 5 and 5 pass, while with 5 and 3 the maximum
    // is refused for being below 5.
    const auto range = [&](const std::string& name, float min, float max, double limit) {
      v.Within(name + "Min", min, 0, limit);
      v.Within(name + "Max", max, min, limit);
    };
    range("SpeedUpProfit", row.SpeedUpProfitMin, row.SpeedUpProfitMax, kMaxAmount);
    range("ProfitPerCycle", row.ProfitPerCycleMin, row.ProfitPerCycleMax, kMaxAmount);
    // This range ends at 100, where the other four may reach kMaxAmount.
    range("ReduceUpgradeCost", row.ReduceUpgradeCostMin, row.ReduceUpgradeCostMax, 100);
    range("Duration", row.DurationMin, row.DurationMax, kMaxAmount);
    range("Cooldown", row.CooldownMin, row.CooldownMax, kMaxAmount);
  }
}

void CheckVipExtraRolls(Verdict& v, const std::vector<VipExtraRollConfig>& table) {
  if (!v.FewRows("vipExtraRollConfigs", table)) return;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const VipExtraRollConfig& row = table[i];
    v.In("vipExtraRollConfigs", i);
    // The end is checked first because it bounds the start. Both may be equal, as in 5 to 5.
    v.Within("RollRangeEnd", row.RollRangeEnd, 1, kMaxAmount);
    v.Within("RollRangeStart", row.RollRangeStart, 0, row.RollRangeEnd);
    v.Within("RareRate", row.RareRate, 0, kMaxFactor);
    v.Within("EpicRate", row.EpicRate, 0, kMaxFactor);
  }
}

void CheckSpecialVips(Verdict& v, const std::vector<SpecialVipConfig>& table) {
  if (!v.FewRows("specialVipConfigs", table)) return;
  Seen<std::int64_t> caretakers;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const SpecialVipConfig& row = table[i];
    v.In("specialVipConfigs", i);
    // Compares enum values, so it relies on no other member lying between Caretaker1 and
    // Caretaker5.
    v.Require(row.boosterItemType >= BoosterType::Caretaker1 && row.boosterItemType <= BoosterType::Caretaker5,
              "boosterItemType is no caretaker");
    // Repeats count within one world; the same caretaker may appear again in another.
    v.Require(!caretakers.Again(Pair(row.worldId, static_cast<int>(row.boosterItemType))),
              "boosterItemType is repeated");
    v.Within("Duration", row.Duration, 1, kMaxAmount);
    v.Within("Cooldown", row.Cooldown, 0, kMaxAmount);
    v.Within("Price", row.Price, 0, kMaxAmount);
  }
}

void CheckStages(Verdict& v, const std::vector<StageConfig>& table) {
  if (!v.FewRows("stageConfigs", table)) return;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const StageConfig& row = table[i];
    v.In("stageConfigs", i);
    // EachWithin accepts an empty list, so emptiness has to be refused here.
    v.Require(!row.missionSpans.empty(), "missionSpans is empty");
    v.Require(!row.rewardCrystalChances.empty(), "rewardCrystalChances is empty");
    v.EachWithin("missionSpans", row.missionSpans, 1, kMaxAmount);
    v.EachWithin("rewardCrystalChances", row.rewardCrystalChances, 0, kMaxAmount);
    v.Within("moneyMinuteRewardMultiplier", row.moneyMinuteRewardMultiplier, 0, kMaxAmount);
  }
}

void CheckBoosters(Verdict& v, const std::vector<BoosterConfig>& table) {
  if (!CheckOneRowPerWorld(v, "boosterConfigs", table)) return;
  // Rows of other worlds are only checked for a repeated worldId; their items are not looked at.
  for (const BoosterConfig& shop : RowsOfWorld(table, kPlayedWorld)) {
    v.Within("the number of items", static_cast<double>(shop.ItemCount()), 0, kMaxLength);
    v.EachWithin("type", shop.type, 0, static_cast<int>(BoosterItemType::PermanentSpeedMultiplier));
    // Total itself is refused, hence the minus one, whereas PermanentSpeedMultiplier above is a
    // type that passes.
    v.EachWithin("boosterType", shop.boosterType, 0, static_cast<int>(BoosterType::Total) - 1);
    v.EachWithin("price", shop.price, 0, kMaxAmount);
    v.EachWithin("discount_price", shop.discount_price, 0, kMaxAmount);
    v.EachWithin("power", shop.power, 0, kMaxAmount);
  }
}

void CheckFlyingItem(Verdict& v, const std::vector<UFOConfig>& table) {
  if (!CheckOneRowPerWorld(v, "ufoConfigs", table)) return;
  for (const UFOConfig& ufo : RowsOfWorld(table, kPlayedWorld)) {
    v.Within("ufoInterval", ufo.ufoInterval, 1, kMaxAmount);
    v.Within("ufoRegularSlot", ufo.ufoRegularSlot, 0, kMaxLength);
    v.Within("ufoVideoSlot", ufo.ufoVideoSlot, 0, kMaxLength);
    v.Within("ufoShareSlot", ufo.ufoShareSlot, 0, kMaxLength);
    v.Within("ufoFirstRegularTreshold", ufo.ufoFirstRegularTreshold, 0, kMaxAmount);
    v.Within("ufoRewardMin", ufo.ufoRewardMin, 0, kMaxAmount);
    // The smallest reward bounds the largest from below, so equal values pass and swapped ones
    // fail.
    v.Within("ufoRewardMax", ufo.ufoRewardMax, ufo.ufoRewardMin, kMaxAmount);
    v.Within("ufoVideoBonus", ufo.ufoVideoBonus, 1, kMaxFactor);
    v.Within("ufoCrystalBonus", ufo.ufoCrystalBonus, 1, kMaxFactor);
    v.Within("ufoDoubleCrystalCost", ufo.ufoDoubleCrystalCost, 0, kMaxAmount);
    v.Within("ufoShareCrystal", ufo.ufoShareCrystal, 0, kMaxAmount);
  }
}

void CheckClawMachine(Verdict& v, const std::vector<ClawMachineConf>& table) {
  if (!v.FewRows("ClawMachineConfigs", table)) return;
  v.Require(!table.empty(), "it is empty");
  // Require only records the failure and does not leave the function, so this return is needed:
  // front() on an empty vector is undefined.
  if (table.empty()) return;
  // Only the first row is checked; further rows pass unread.
  const ClawMachineConf& claw = table.front();
  v.Within("cooldownMinute", claw.cooldownMinute, 0, kMaxMinutesOrHours);
  v.Within("maxPlayPerDay", claw.maxPlayPerDay, 0, kMaxAmount);
  // Going through RewardRows means that a kind of prize added there is checked without a change
  // here. The caretakers' empty value lists pass.
  for (const ClawRewardConfig& row : claw.RewardRows()) {
    v.Within(Format("the weight of {0}", row.clawMachineRewardType), row.gachaWeight, 0, kMaxWeight);
    v.EachWithin(Format("a reward of {0}", row.clawMachineRewardType), row.rewardValues, 0, kMaxAmount);
  }
}

void CheckStore(Verdict& v, const std::vector<IAPConfig>& catalog, const std::vector<PackageConfig>& packages) {
  if (!v.FewRows("packageConfigs", packages) || !v.FewRows("iapConfigs", catalog)) return;
  // Views into the strings of the packages, which stay valid because the table does not change
  // during the check. The set must be filled before the catalogue is walked.
  std::unordered_set<std::string_view> packageIds;
  for (std::size_t i = 0; i < packages.size(); ++i) {
    v.In("packageConfigs", i);
    v.Within("priceValue", packages[i].priceValue, 0, kMaxAmount);
    v.Within("the number of rewards", static_cast<double>(packages[i].rewardList.size()), 0, kMaxLength);
    for (const OfferRewardConfig& reward : packages[i].rewardList) {
      v.Within("rewardValue", static_cast<double>(reward.rewardValue), 0, kMaxAmount);
    }
    packageIds.insert(packages[i].packageId);
  }
  Seen<std::string_view> slots;
  for (std::size_t i = 0; i < catalog.size(); ++i) {
    v.In("iapConfigs", i);
    // An unknown name becomes IAPTypeCount, so one comparison refuses both it and the name of the
    // count itself.
    v.Require(EnumFromName<IAPType>(catalog[i].iapType).value_or(IAPType::IAPTypeCount) != IAPType::IAPTypeCount,
              "iapType is no slot of the store");
    v.Require(!slots.Again(catalog[i].iapType), "iapType is repeated");
    v.Require(packageIds.contains(catalog[i].packageId),
              "packageId names no package, so a purchase would grant nothing");
  }
}

}  // namespace

// The order of the calls decides which problem is reported when there are several: with a business
// of price 0 and an empty claw machine table, the caller hears of the business.
std::optional<std::string> GameConfig::WhyUnplayable() const {
  Verdict v;
  CheckBlocks(v, *this);
  CheckExtra(v, extraConfig);
  CheckBusinesses(v, businessConfigs);
  CheckVipRarities(v, vipRarityConfigs);
  CheckVipExtraRolls(v, vipExtraRollConfigs);
  CheckSpecialVips(v, specialVipConfigs);
  CheckStages(v, stageConfigs);
  // Limits the number of rows only; their values are not looked at.
  v.FewRows("specialVisitorConfigs", specialVisitorConfigs);
  CheckBoosters(v, boosterConfigs);
  CheckFlyingItem(v, ufoConfigs);
  CheckClawMachine(v, ClawMachineConfigs);
  CheckStore(v, iapConfigs, packageConfigs);
  return v.reason;
}

}  // namespace fm
