/*
 * Checks the game configuration: that sound ones survive storage, that a spoiled value is refused
 * with a reason, what the built-in store tables hold, and how a partial JSON is laid over them.
 * The last test picks the rows of a single world out of the whole. WithTables supplies rows for
 * tables that differ from world to world, and the tests change or read copies of it.
 * Configurations are compared through their JSON text.
 */
#include "model/config/GameConfig.h"

#include <gtest/gtest.h>

#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "model/config/WorldConfig.h"

namespace fm {
namespace {

// The built-in configuration with a sound row in every per-world table.
GameConfig WithTables() {
  GameConfig config;
  config.businessConfigs = {
      {.worldId = 1, .id = 1, .price = 4, .priceFactor = 1.07, .profit = 1, .interval = 1, .special = 1},
      {.worldId = 2, .id = 1, .price = 9, .priceFactor = 1.07, .profit = 1, .interval = 1},
      {.worldId = 1, .id = 2, .price = 60, .priceFactor = 1.15, .profit = 60, .interval = 3},
  };
  config.vipRarityConfigs = {{.Type = RarityRank::Rare, .DurationMax = 60, .GachaWeight = 5, .worldId = 1}};
  config.vipExtraRollConfigs = {{.RollRangeStart = 1, .RollRangeEnd = 10, .worldId = 1}};
  config.specialVipConfigs = {{.Duration = 60, .worldId = 1, .boosterItemType = BoosterType::Caretaker1}};
  config.stageConfigs = {{.missionSpans = {5}, .rewardCrystalChances = {1}, .worldId = 1}};
  return config;
}

TEST(GameConfig, SoundConfigurationsArePlayableAndSurviveStorage) {
  // The built-in configuration passes without the added rows too, so a world without them is no
  // error.
  for (const GameConfig& config : {GameConfig(), WithTables()}) {
    const GameConfig stored = FromJson<GameConfig>(ToJson(config)).value();
    EXPECT_EQ(ToJson(stored), ToJson(config));
    EXPECT_EQ(stored.WhyUnplayable(), std::nullopt);
  }
}

TEST(GameConfig, AnUnplayableValueIsNamed) {
  const struct {
    const char* reason;
    // A lambda without captures converts to a plain function pointer, which keeps the table
    // simple. Each one spoils a fresh copy, so that the reason can only come from its own change.
    void (*spoil)(GameConfig&);
  } cases[] = {
      {"extraConfig: caretakerVideoMod is 0", [](GameConfig& c) { c.extraConfig.caretakerVideoMod = 0; }},
      {"vipDurationTick", [](GameConfig& c) { c.extraConfig.vipDurationTick = 0; }},
      {"fameItemMinSlot", [](GameConfig& c) { c.extraConfig.fameItemMinSlot = 36; }},
      {"panelButtonsOrder", [](GameConfig& c) { c.extraConfig.panelButtonsOrder.pop_back(); }},
      {"panelButtonsOrder", [](GameConfig& c) { c.extraConfig.panelButtonsOrder[0] = 4; }},
      {"frenzyNextDelay", [](GameConfig& c) { c.extraConfig.frenzyNextDelay[2] = 2000000000; }},
      {"ufoVideoBonus", [](GameConfig& c) { c.ufoConfigs[0].ufoVideoBonus = 0; }},
      {"ufoRegularSlot", [](GameConfig& c) { c.ufoConfigs[0].ufoRegularSlot = 2000000000; }},
      {"ufoConfigs: there is no row", [](GameConfig& c) { c.ufoConfigs.clear(); }},
      {"boosterConfigs: a worldId is repeated", [](GameConfig& c) { c.boosterConfigs[1].worldId = 1; }},
      {"boosterType", [](GameConfig& c) { c.boosterConfigs[0].boosterType[3] = 21; }},
      {"ClawMachineConfigs: it is empty", [](GameConfig& c) { c.ClawMachineConfigs.clear(); }},
      {"CMInGameCash", [](GameConfig& c) { c.ClawMachineConfigs[0].cashWeight = 2000000000; }},
      {"businessConfigs[2]: id is repeated", [](GameConfig& c) { c.businessConfigs[2].id = 1; }},
      {"priceFactor", [](GameConfig& c) { c.businessConfigs[0].priceFactor = 1; }},
      {"interval", [](GameConfig& c) { c.businessConfigs[0].interval = 0; }},
      {"milestone", [](GameConfig& c) { c.businessConfigs[0].milestone = -1; }},
      {"none is special", [](GameConfig& c) { c.businessConfigs[0].special = 0; }},
      {"Type", [](GameConfig& c) { c.vipRarityConfigs[0].Type = RarityRank::Legendary; }},
      {"RollRangeEnd", [](GameConfig& c) { c.vipExtraRollConfigs[0].RollRangeEnd = 0; }},
      {"boosterItemType is repeated", [](GameConfig& c) { c.specialVipConfigs.push_back(c.specialVipConfigs[0]); }},
      {"missionSpans", [](GameConfig& c) { c.stageConfigs[0].missionSpans.clear(); }},
      {"iapType is no slot", [](GameConfig& c) { c.iapConfigs[0].iapType = "IAPTypeCount"; }},
      {"packageId", [](GameConfig& c) { c.packageConfigs.pop_back(); }},
      {"specialVipConfigs: the number of rows is 10001", [](GameConfig& c) { c.specialVipConfigs.resize(10001); }},
      {"packageConfigs: the number of rows", [](GameConfig& c) { c.packageConfigs.resize(10001); }},
      {"missionSpans has more than 1000", [](GameConfig& c) { c.stageConfigs[0].missionSpans.assign(1001, 5); }},
  };
  for (const auto& c : cases) {
    GameConfig config = WithTables();
    c.spoil(config);
    // A configuration wrongly found playable gives the text "playable", which contains none of the
    // reasons and so fails readably.
    EXPECT_PRED2(Strings::Contains, config.WhyUnplayable().value_or("playable"), c.reason);
  }
}

TEST(GameConfig, TheBuiltInStoreTables) {
  const GameConfig config;
  ASSERT_EQ(config.iapConfigs.size(), 12u);
  EXPECT_EQ(ToJson(config.iapConfigs[6]),
            R"({"iapType":"OfferPackFirstTime","defaultId":"vosk_package_0","discountId":"vosk_package_0_sale",)"
            R"("packageId":"offer_firstime_iap","storeIapType":"Consumable","isDiscount":false,"isLiveOps":false,)"
            R"("saleTag":"None"})");

  ASSERT_EQ(config.packageConfigs.size(), 36u);
  // Each text gives the package, its offering and its price value, followed by the type and amount
  // of its rewards in their order.
  const std::pair<std::size_t, const char*> rows[] = {
      {8, "vosk_crystal_pack_3a_alternate -1 0 0:1600"},
      {12, "vosk_crystal_pack_1b_normal -1 0 0:500"},
      {22, "vosk_crystal_pack_5b_alternate -1 0 0:6610 7:4 8:10 9:10"},
      {30, "offer_package_booster_5 7 700 0:70"},
  };
  for (const auto& [index, expected] : rows) {
    const PackageConfig& row = config.packageConfigs[index];
    std::string text = row.packageId + ' ' + std::to_string(row.offeringID) + ' ' + std::to_string(row.priceValue);
    for (const OfferRewardConfig& reward : row.rewardList) {
      text += ' ' + std::to_string(reward.offerType) + ':' + std::to_string(reward.rewardValue);
    }
    EXPECT_EQ(text, expected);
  }

  IAPConfig slot = config.iapConfigs[0];
  slot.DeepCopy(config.iapConfigs[7]);
  EXPECT_EQ(slot.defaultId, "vosk_package_1");
  EXPECT_EQ(slot.packageId, "vosk_crystal_pack_1a_normal");
}

// A row's members, in the order given, joined by spaces.
template <class Row, class... Members>
std::string RowText(const Row& row, Members... members) {
  // The fold over the comma operator runs from left to right, so the members keep their order.
  // ToJson puts quotes around strings, which makes an empty one visible as "" and keeps the text
  // non-empty after the first member.
  std::string text;
  ((text += (text.empty() ? "" : " ") + ToJson(row.*members)), ...);
  return text;
}

std::string RewardsText(const PackageConfig& row) {
  std::string text;
  for (const OfferRewardConfig& reward : row.rewardList) {
    text += Format("{0}{1}:{2}", text.empty() ? "" : " ", reward.offerType, reward.rewardValue);
  }
  return text;
}

TEST(GameConfig, AListedRowTakesWhatItLeavesOutFromTheBuiltInRowWithItsIdentity) {
  const struct {
    const char* json;
    std::string (*read)(const GameConfig&);
    const char* expected;
  } cases[] = {
      {R"({"iapConfigs": [{"iapType": "CrystalPack2", "defaultId": "two", "discountId": "two_sale"}]})",
       [](const GameConfig& c) {
         return Format("{0}: {1}", c.iapConfigs.size(),
                       RowText(c.iapConfigs.at(0), &IAPConfig::iapType, &IAPConfig::defaultId, &IAPConfig::packageId,
                               &IAPConfig::storeIapType, &IAPConfig::saleTag));
       },
       R"(1: "CrystalPack2" "two" "vosk_crystal_pack_2a_normal" "Consumable" "None")"},
      {R"({"iapConfigs": [{"iapType": "Gold", "packageId": "p"}, {}]})",
       [](const GameConfig& c) {
         return RowText(c.iapConfigs.at(0), &IAPConfig::defaultId, &IAPConfig::storeIapType) + " " +
                RowText(c.iapConfigs.at(1), &IAPConfig::iapType, &IAPConfig::packageId);
       },
       R"("" "" "" "")"},
      {R"({"ufoConfigs": [{"worldId": 2, "ufoInterval": 7}, {"worldId": 1, "ufoRewardMax": 40}]})",
       [](const GameConfig& c) {
         return RowText(c.ufoConfigs.at(0), &UFOConfig::worldId, &UFOConfig::ufoInterval, &UFOConfig::ufoVideoBonus) +
                " " +
                RowText(c.ufoConfigs.at(1), &UFOConfig::worldId, &UFOConfig::ufoInterval, &UFOConfig::ufoRewardMax);
       },
       "2 7 0 1 20 40"},
      {R"({"packageConfigs": [{"packageId": "offer_package_booster_5", "priceValue": 800},
                              {"packageId": "vosk_crystal_pack_5b_alternate",
                               "rewardList": [{"offerType": 7, "rewardValue": 9}, {"rewardValue": 3}]},
                              {"packageId": "new_pack", "rewardList": [{"rewardValue": 5}]}]})",
       [](const GameConfig& c) {
         const std::vector<PackageConfig>& rows = c.packageConfigs;
         return Format("{0} {1} {2} | {3} | {4} {5} {6}", rows.at(0).offeringID, rows.at(0).priceValue,
                       RewardsText(rows.at(0)), RewardsText(rows.at(1)), rows.at(2).offeringID,
                       rows.at(2).requirementPrestige, RewardsText(rows.at(2)));
       },
       "7 800 0:70 | 7:9 0:3 | 0 -1 0:5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    const std::optional<GameConfig> config = GameConfig::ReadOverBuiltIn(Json::Parse(c.json).value());
    // The checks below read through the optional, so a refused text has to stop the test here.
    ASSERT_TRUE(config);
    EXPECT_EQ(c.read(*config), c.expected);
  }
}

TEST(GameConfig, ReadingOverTheBuiltInOneKeepsWhatIsNotListedAndRefusesWhatDoesNotFit) {
  const std::optional<GameConfig> config = GameConfig::ReadOverBuiltIn(
      Json::Parse(R"({"extraConfig": {"initialCrystal": 7}, "ufoConfigs": null, "ClawMachineConfigs": [{}]})").value());
  ASSERT_TRUE(config);
  GameConfig expected;
  expected.extraConfig.initialCrystal = 7;
  // A table given as null counts as not listed, and the empty claw machine row takes all its
  // values from the built-in one. The single difference left is initialCrystal.
  EXPECT_EQ(ToJson(*config), ToJson(expected));

  // The top level has to be an object, a table has to be a list, and a member has to be of its own
  // type; otherwise the whole configuration is refused and not just the part that does not fit.
  for (const char* json : {"[]", R"({"iapConfigs": [{"iapType": 3}]})", R"({"packageConfigs": {}})"}) {
    EXPECT_FALSE(GameConfig::ReadOverBuiltIn(Json::Parse(json).value())) << json;
  }
}

TEST(WorldConfig, TakesItsOwnRowsAndOutlivesTheirSource) {
  // The source is a temporary that is gone after this line, so the world's configuration must own
  // copies of its rows and not point into it.
  const WorldConfig first(WithTables(), 1);
  ASSERT_EQ(first.businessConfigs.size(), 2u);
  // The row of world 2 stands between the two of world 1 in the source, so position 1 here is the
  // source's row 2, with the price 60.
  EXPECT_EQ(first.businessConfigs[1].price, 60);
  EXPECT_EQ(first.boosterConfig.ItemCount(), 15u);
  EXPECT_EQ(first.ufoConfig.ufoInterval, 20);

  const WorldConfig third(WithTables(), 3);
  EXPECT_TRUE(third.businessConfigs.empty());
  EXPECT_EQ(third.boosterConfig.ItemCount(), 0u);
  // World 3 has no rows of its own and gets empty tables, but the claw machine settings are not
  // tied to a world and still apply.
  EXPECT_EQ(third.clawMachineConf.maxPlayPerDay, 12);
}

}  // namespace
}  // namespace fm
