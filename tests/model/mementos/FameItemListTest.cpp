/*
 * Checks how mementos are drawn, held and lost. CraftFameItem picks a rarity by the weights of
 * ProbabilityArray and fills an empty slot at once, while a draw for a filled slot waits for
 * ReplaceFameItem. The draw counter, the slots and the craft cost live in the world's list, so the
 * order of draws within a test matters.
 */
#include <algorithm>

#include "model/support/WorldTest.h"

namespace fm {
namespace {

class FameItemListTest : public WorldTest {
 protected:
  FameItemList& list = world.fameItemList;
};

TEST_F(FameItemListTest, WeightsFollowTheBonusCycle) {
  // Before the first Recalculate only the first rarity has a weight.
  EXPECT_EQ(list.ProbabilityArray(), (std::vector{60, 0, 0}));
  game.Recalculate();

  // The third draw can give only the second rarity, the fourth raises the weights 30 and 10 to 45
  // and 12, the fifth gives only the third rarity, and the sixth is plain again.
  const std::vector<int> plain = {60, 30, 10};
  for (const std::vector<int>& weights : {plain, plain, {0, 30, 0}, {60, 45, 12}, {0, 0, 10}, plain}) {
    EXPECT_EQ(list.ProbabilityArray(), weights) << "after " << list.realGachaNumber;
    const auto item = list.CraftFameItem(0, false);
    // A rarity rank divided by 10 is its index in the weights, so the drawn rarity must have had a
    // weight above 0.
    EXPECT_GT(weights.at(static_cast<std::size_t>(item->rarityRank) / 10), 0);
  }

  GiveMemento(BuffType::IncreaseRareFameItem, 55);
  game.Recalculate();
  // 10 raised by 55% is 15.5, and the weight is the whole number 15.
  EXPECT_EQ(list.ProbabilityArray(), (std::vector{60, 30, 15}));
}

TEST_F(FameItemListTest, PowersReachOneBeyondTheRowsMaximum) {
  std::vector<float> powers;
  // So many draws make it practically certain that both end values come up.
  for (int i = 0; i < 300; ++i) powers.push_back(list.CraftFameItem(0, true)->buffPower);
  EXPECT_FLOAT_EQ(std::ranges::min(powers), 2);
  EXPECT_FLOAT_EQ(std::ranges::max(powers), 5);
  EXPECT_EQ(world.FameItemCraftCost(), 50);
}

TEST_F(FameItemListTest, ARedrawWaitsForThePlayersChoice) {
  const auto first = list.CraftFameItem(0, false);
  EXPECT_EQ(first->name, "Common_IncreaseProfitAllBusiness");
  EXPECT_EQ(list.FindNextSlot(), 1);

  const auto second = list.CraftFameItem(0, false);
  // Refusing keeps the first memento in the slot but does not discard the second, which the next
  // call still puts in.
  list.ReplaceFameItem(false);
  EXPECT_EQ(list.fameItems[0], first);
  list.ReplaceFameItem(true);
  EXPECT_EQ(list.fameItems[0], second);
  EXPECT_DOUBLE_EQ(world.FameItemCraftCost(), 3280.5);
}

TEST_F(FameItemListTest, SlotsStopAtTheMaximumAndOthersAreRefused) {
  // The list starts with three open slots, so index 3 is already out of range. A refused draw must
  // not advance the draw counter.
  for (const int slot : {-1, 3, 35}) EXPECT_EQ(list.CraftFameItem(slot, false), nullptr);
  EXPECT_EQ(list.realGachaNumber, 0);

  for (int i = 0; i < 40; ++i) list.ExpandSlot(1);
  EXPECT_EQ(list.openSlot, 35);
  EXPECT_EQ(list.fameItems.size(), 35u);
}

TEST_F(FameItemListTest, AHardResetLeavesSlotsThatTakeANewMemento) {
  list.ExpandSlot(1);
  for (int slot = 0; slot < 4; ++slot) list.CraftFameItem(slot, false);
  EXPECT_FALSE(list.HaveEmptySlot());

  list.HardReset();
  // Nothing may be waiting after the reset, so accepting here must not bring an old memento back.
  // The list keeps its four entries although only three slots are open.
  list.ReplaceFameItem(true);
  EXPECT_EQ(list.openSlot, 3);
  EXPECT_EQ(list.fameItems.size(), 4u);
  EXPECT_EQ(list.OwnedCount(), 0);
  const auto item = list.CraftFameItem(0, false);
  EXPECT_EQ(list.fameItems[0], item);
}

TEST_F(FameItemListTest, BrokenTablesDoNotCrash) {
  tables.fameItemExtras = {{0, 0, 0, 0}};
  list.LoadFromConfig(1);
  // A row of zeros still yields a memento; with no rows at all, below, the draw returns null.
  EXPECT_NE(list.CraftFameItem(0, false), nullptr);

  tables.fameItemExtras.clear();
  tables.fameItemRarities.clear();
  list.LoadFromConfig(1);
  EXPECT_EQ(list.CraftFameItem(1, false), nullptr);
}

}  // namespace
}  // namespace fm
