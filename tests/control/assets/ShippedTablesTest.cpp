// The tables of assets/conf, as the game reads them. Their pace is measured by tools/simulate.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "control/assets/AssetManager.h"
#include "control/assets/ConfigManager.h"
#include "engine/text/Format.h"
#include "model/text/EnumTranslator.h"
#include "model/text/TextUtility.h"
#include "support/TestEngine.h"

namespace fm {
namespace {

using enum BuffType;

// False too for the types that change nothing, and for those that may not ship (see docs/balance.md).
bool IsGain(BuffType type, double power) {
  // The bounds differ by type. A multiplier of exactly 1 changes nothing and fails, while a
  // discount of 1 passes and one of 100 fails. A type that is not listed fails as well, so a table
  // that uses a new type needs a case here.
  switch (type) {
    case IncreaseProfitAllBusiness:
    case IncreaseSpeedAllBusiness:
    case IncreaseOfflineEarning:
    case IncreaseProfitOneBusiness:
    case IncreaseSpeedOneBusiness: return power > 1;
    case ReduceUpgradeCostAllBusiness:
    case ReduceCooldownAllVip:
    case ReduceUpgradeCostOneBusiness: return power >= 1 && power < 100;
    case IncreaseRareFameItem:
    case IncreaseEpicFameItem: return power >= 1;
    case IncreaseFamePointOnPrestige: return power > 0;
    default: return false;
  }
}

// A power of 0 is one that the caretaker does not have.
void ExpectUsefulSkill(float speed, float profit, float discount) {
  // At least one power must be there, and each one that is there must be a gain: 0, 3, 0 passes,
  // but 1, 0, 0 fails because a speed of 1 changes nothing.
  EXPECT_GT(speed + profit + discount, 0);
  EXPECT_TRUE(speed == 0 || IsGain(IncreaseSpeedOneBusiness, speed));
  EXPECT_TRUE(profit == 0 || IsGain(IncreaseProfitOneBusiness, profit));
  EXPECT_TRUE(discount == 0 || IsGain(ReduceUpgradeCostOneBusiness, discount));
}

// Reads the shipped files rather than a test park, because the ConfigManager is given an empty
// GameConfig. The members are built in the order of their declaration, so engine must stay above
// tables, whose initializer creates a node.
class ShippedTablesTest : public testing::Test {
 protected:
  ShippedTablesTest() { tables.LoadTranslation("EN"); }

  bool HasPicture(std::string_view path) { return engine->GetResources().Load<Sprite>(path) != nullptr; }

  TestEngine engine;
  ConfigManager tables{Node::Create("Main").AddComponent<AssetManager>(), GameConfig()};
};

TEST_F(ShippedTablesTest, ZonesCanBeOpenedInOrderFromNothing) {
  const std::vector<BusinessConfig> zones = tables.BusinessByWorld(1);
  ASSERT_EQ(zones.size(), 12u);
  std::set<std::string> names;
  BusinessConfig before;
  for (const BusinessConfig& zone : zones) {
    SCOPED_TRACE(zone.id);
    EXPECT_EQ(zone.id, before.id + 1);
    EXPECT_EQ(zone.special, zone.id == 1);
    EXPECT_GT(zone.price, before.price);
    EXPECT_GT(zone.priceFactor, 1);
    // A cycle's revenue is rounded down.
    EXPECT_GE(zone.profit, before.profit + 1);
    const std::string name = TextUtility::BusinessNames(&zone);
    // The name is only inserted when it is known, and the insertion fails for a name that an
    // earlier zone already has.
    EXPECT_TRUE(!name.starts_with("ZoneUnknown") && names.insert(name).second) << name;
    before = zone;
  }
}

TEST_F(ShippedTablesTest, MilestonesAscendAndEachIsAGain) {
  const std::vector<BusinessMilestoneConfig> milestones = tables.MilestonesByWorld(1);
  std::map<int, double> lastLevel;
  std::map<int, double> speed;
  for (const BusinessMilestoneConfig& milestone : milestones) {
    SCOPED_TRACE(milestone.id);
    // An unlockID of 0 stands for all zones, and its milestones must carry the buffs for all
    // businesses.
    const bool forAll = milestone.unlockID == 0;
    const bool isSpeed = milestone.buffType == (forAll ? IncreaseSpeedAllBusiness : IncreaseSpeedOneBusiness);
    // Two notices of one buff are merged by multiplying their powers, which suits only these types.
    EXPECT_TRUE(isSpeed || milestone.buffType == (forAll ? IncreaseProfitAllBusiness : IncreaseProfitOneBusiness));
    EXPECT_EQ(milestone.buffTarget, milestone.unlockID);
    EXPECT_TRUE(IsGain(milestone.buffType, milestone.buffPower));
    // Stores the new count and compares the previous one with it. The map starts a zone at 0, so
    // counts of 25 and 50 are checked as 0 < 25 and 25 < 50.
    EXPECT_LT(std::exchange(lastLevel[milestone.unlockID], milestone.unlockCount), milestone.unlockCount);
    // A profit milestone multiplies by 1, which still creates the entry that speed.at needs below.
    speed.try_emplace(milestone.unlockID, 1).first->second *= isSpeed ? milestone.buffPower : 1;
  }

  const std::vector<BusinessConfig> zones = tables.BusinessByWorld(1);
  ASSERT_EQ(lastLevel.size(), zones.size() + 1);
  for (const BusinessConfig& zone : zones) {
    // A step pays at most one cycle, so speed beyond that would be lost.
    EXPECT_GE(zone.interval / speed.at(zone.id) / speed.at(0), Engine::kFixedStep) << zone.id;
  }
  EXPECT_GE(tables.StageByWorld(1).back().lessEqualMilestone, std::ssize(milestones));
}

TEST_F(ShippedTablesTest, EveryMementoIsAGainWithATextAndAPicture) {
  std::set<RarityRank> rarities;
  for (const FameItemRarityConfig& row : tables.FameItemRaritiesByWorld(1)) {
    const std::string name = Format("{0}_{1}", static_cast<int>(row.rarityRank), static_cast<int>(row.buffType));
    SCOPED_TRACE(name);
    EXPECT_TRUE(IsGain(row.buffType, row.powerMin));
    // The margin of 1 matters for discounts: a powerMax of 98 gives 99 and passes, while 99 gives
    // 100 and fails.
    EXPECT_TRUE(IsGain(row.buffType, row.powerMax + 1));
    EXPECT_GT(row.gachaWeight, 0);
    EXPECT_NE(EnumTranslator::X(row.buffType).find("{0}"), std::string::npos);
    EXPECT_TRUE(HasPicture("fame_item/" + name));
    rarities.insert(row.rarityRank);
  }
  // The bonus rows guarantee a Rare and an Epic one.
  EXPECT_EQ(rarities, (std::set{RarityRank::Common, RarityRank::Rare, RarityRank::Epic}));
}

TEST_F(ShippedTablesTest, EveryCaretakerHasASkillAndTheShopSellsTheSpecialOnes) {
  std::set<RarityRank> rarities;
  for (const VipRarityConfig& row : tables.VipRaritiesByWorld(1)) {
    ExpectUsefulSkill(row.SpeedUpProfitMin, row.ProfitPerCycleMin, row.ReduceUpgradeCostMin);
    ExpectUsefulSkill(row.SpeedUpProfitMax, row.ProfitPerCycleMax, row.ReduceUpgradeCostMax);
    EXPECT_GE(row.DurationMin, tables.ExtraConfig().vipDurationTick);
    rarities.insert(row.Type);
  }
  EXPECT_EQ(rarities, (std::set{RarityRank::Common, RarityRank::Rare, RarityRank::Epic}));

  const BoosterConfig& shop = tables.BoosterItemByWorld(1);
  std::set<BoosterType> sold;
  for (const SpecialVipConfig& row : tables.specialVipByWorld(1)) {
    SCOPED_TRACE(row.Name);
    ExpectUsefulSkill(row.SpeedUpProfit, row.ProfitPerCycle, row.ReducePrice);
    // Types and prices are parallel lists, so the position of the type selects its price. A type
    // that the shop lacks gives the position past the end, where at() throws if the lists are
    // equally long.
    const auto item =
        std::ranges::find(shop.boosterType, static_cast<int>(row.boosterItemType)) - shop.boosterType.begin();
    EXPECT_EQ(shop.price.at(static_cast<std::size_t>(item)), row.Price);
    sold.insert(row.boosterItemType);
  }
  // A set, so that several caretakers of one booster type count once.
  EXPECT_EQ(sold.size(), 5u);
}

TEST_F(ShippedTablesTest, SkinsAscendAndVisitorsHavePictures) {
  const std::vector<BusinessSkinConfig> skins = tables.BusinessSkinByWorld(1);
  for (std::size_t i = 1; i < skins.size(); ++i) {
    // An id is used as a position in the table.
    EXPECT_EQ(skins[i].id, static_cast<int>(i));
    // A notation is an exponent of ten: the renovation tests unlock a skin at a gain of 10 to that
    // power.
    EXPECT_GT(skins[i].notation, skins[i - 1].notation);
  }
  for (const SpecialVisitorConfig& row : tables.specialVisitorByWorld(1)) {
    EXPECT_TRUE(HasPicture(row.SpriteLocation)) << row.SpriteLocation;
  }
}

}  // namespace
}  // namespace fm
