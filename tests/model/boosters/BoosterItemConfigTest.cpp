/*
 * Uses booster items on a test world and checks their effect, their usage counters, and the names,
 * texts and pictures of the shop. An item consumed here has first been written to JSON and read
 * back, so a field lost in storage would show as a wrong effect. The shop texts come from a
 * translation table that has to be loaded before they are printed.
 */
#include "model/boosters/BoosterItemConfig.h"

#include "engine/resources/Resources.h"
#include "model/support/WorldTest.h"
#include "model/text/TextUtility.h"
#include "model/text/TranslationData.h"

namespace fm {
namespace {

using BoosterTest = WorldTest;

TEST_F(BoosterTest, ARestoredItemGivesItsEffectAndCountsItsUse) {
  const struct {
    BoosterItemType type;
    double effect;
    // Time warps, profit and speed multipliers used so far.
    std::array<int, 3> uses;
  } cases[] = {
      {BoosterItemType::TimeWarp, 2 * 3600 * 10, {1, 0, 0}},
      {BoosterItemType::PermanentEarningMultiplier, 2.7, {1, 1, 0}},
      {BoosterItemType::PermanentSpeedMultiplier, 2.7, {1, 1, 1}},
      {BoosterItemType::AdWatchBoost, 2.7, {1, 1, 1}},
      {BoosterItemType{9}, 0, {1, 1, 1}},
  };
  for (const auto& c : cases) {
    const auto item = FromJson<BoosterItemConfig>(ToJson(BoosterItemConfig(c.type, 2.7))).value();
    EXPECT_EQ(item.ClickConsumeBoosterItem(world, 10, 0).effectValue, c.effect);
    EXPECT_EQ((std::array{world.timeWarpFromBoosterCount, world.multiplierFromBoosterCount,
                          world.earningSpeedFromBoosterCount}),
              c.uses);
  }
}

TEST_F(BoosterTest, EveryShopItemHasItsPictureAndFilledTexts) {
  Resources& resources = engine->GetResources();
  TextUtility::ResetObjFromJson(resources.Load<TextAsset>("copy/copyEN")->text, TranslationData::X());
  const std::vector<BoosterItemConfig>& shop = world.boosterItemConfigsShop;
  ASSERT_EQ(shop.size(), 15u);
  for (const BoosterItemConfig& item : shop) {
    EXPECT_TRUE(resources.FindFile("boosters/" + item.GetImageName(), {".svg"})) << item.PrintStatus();
    // A brace left in the text would mean a placeholder that was not filled.
    EXPECT_EQ((item.PrintName() + item.PrintReward()).find('{'), std::string::npos) << item.PrintStatus();
  }
  EXPECT_EQ(shop[1].PrintReward(), "Collect 7h of profit at once");
  EXPECT_EQ(shop[8].PrintName(), "Caretaker5");
  EXPECT_EQ(shop[12].PrintName() + ": " + shop[12].PrintReward(), "Profit Boost 2: Profit multiplier +15,\nfor good");
  EXPECT_EQ(shop[12].GetImageName(), "icon_booster_profit_multiplier_02");
}

TEST_F(BoosterTest, OnlyATimeWarpShowsWhatItWouldPay) {
  BusinessData& business = game.Business(1);
  business.businessConfig.profit = 10;
  business.businessConfig.interval = 1;
  business.levelNumber = 1;
  // This is shared state outside the world, so the test sets the format its expected text relies
  // on.
  TextUtility::lastCurrencyFormat() = CurrencyFormat::CFABC;
  // The business earns 10 a second, and 3600 seconds of that are 36000, shown as 36.000 K.
  EXPECT_EQ(world.boosterItemConfigsShop[0].PrintRewardConfirmationPopup(world), "36.000\n<size=80%>K</size>");
  EXPECT_EQ(world.boosterItemConfigsShop[11].PrintRewardConfirmationPopup(world), "");
}

}  // namespace
}  // namespace fm
