/*
 * Checks what fame points buy and how renovating earns them. Crafting a memento spends fame,
 * opening a slot spends crystals, and renovating turns the money earned into fame, which can also
 * unlock skins. Rather than play for that money, the tests set it with EarnFor, anew before each
 * renovation that has to pay.
 */
#include "control/commands/CommandFameItemPoint.h"

#include <cmath>

#include "control/support/TestGame.h"

namespace fm {
namespace {

using namespace CommandFameItemPoint;

class FameTest : public GameTest {
 protected:
  FameItemList& Mementos() { return World().fameItemList; }
  // Makes a plain renovation worth that many fame points.
  void EarnFor(double famePoints) {
    // Inverts points = 150 * sqrt(money / 1e15): 150 points need 1e15, and 50 need a ninth of
    // that.
    World().lifetimeWorldMoney = World().eraMoney = 1e15 * std::pow(famePoints / 150, 2);
  }
};

TEST_F(FameTest, ACraftAsksFirstWhenItTakesMuchOfTheFame) {
  Start();
  int crafted = 0;
  const auto count = [&] { ++crafted; };
  Cc().TriggerFamePointChanged(49);
  // False means that nothing is crafted yet: with 49 points the price of 50 is out of reach, and
  // with 50 the player is asked first.
  EXPECT_FALSE(ClickCraftFameItem(Cc(), 0, count));
  EXPECT_EQ(Shown().Take(), Texts{});

  Cc().TriggerFamePointChanged(1);
  EXPECT_FALSE(ClickCraftFameItem(Cc(), 0, count));
  EXPECT_EQ(Shown().Take(), Texts{"ShowCraftFameItemWarning 50 1"});
  Shown().onCraftConfirmed();
  // A second confirmation must not craft or pay again.
  Shown().onCraftConfirmed();
  EXPECT_EQ(crafted, 1);
  EXPECT_EQ(World().CurrentFamePoint(), 0);
  EXPECT_EQ(Shown().Take(), (Texts{"RefreshFameItemPanel", "ShowFameItemRerollOffer 0"}));

  Cc().TriggerFamePointChanged(2000);
  // 405 of 2000 is about a fifth, which is spent without asking.
  EXPECT_TRUE(ClickCraftFameItem(Cc(), 1, count));
  EXPECT_DOUBLE_EQ(World().CurrentFamePoint(), 2000 - 405);
  EXPECT_EQ(Shown().Take(), Texts{"RefreshFameItemPanel"});
}

TEST_F(FameTest, ARedrawWaitsUntilThePlayerChooses) {
  Start();
  // The first craft fills slot 0; the later ones wait until ReplaceFameItem takes or drops them.
  // With true as the last argument no fame is spent.
  const auto first = CraftFameItem(Cc(), 0, {}, true);
  CraftFameItem(Cc(), 0, {}, true);
  EXPECT_EQ(TakeEvents(), (Texts{"player.craftMemento", "player.rerollMemento"}));
  ReplaceFameItem(Cc(), false);
  EXPECT_EQ(Mementos().fameItems[0]->id, first->id);

  const auto third = CraftFameItem(Cc(), 0, {}, true);
  ReplaceFameItem(Cc(), true);
  EXPECT_EQ(Mementos().fameItems[0]->id, third->id);
  EXPECT_EQ(World().sacrificedWorldFamePoint, 0);

  Cc().TriggerFamePointChanged(100);
  EXPECT_FALSE(CraftFameItem(Cc(), 99, {}, false));
  EXPECT_EQ(World().CurrentFamePoint(), 100);
  // Redraws count as well, even a dropped one, but the craft into slot 99 does not.
  EXPECT_EQ(Player().fameItemCraftOrderCount, 3);
}

TEST_F(FameTest, ASlotCostsCrystalsOnlyWhenOneOpens) {
  Config().extraConfig.fameItemMaxSlot = 4;
  Start();
  Player().currentCrystal = 99;
  BuyFameItemSlot(Cc());
  EXPECT_EQ(Mementos().openSlot, 3);

  Player().currentCrystal = 250;
  BuyFameItemSlot(Cc());
  // The limit of 4 is reached, so the second click takes nothing: 250 - 100 = 150.
  BuyFameItemSlot(Cc());
  EXPECT_EQ(Mementos().openSlot, 4);
  EXPECT_EQ(Player().currentCrystal, 150);
}

TEST_F(FameTest, RenovatingNeedsAWholeFamePoint) {
  Start();
  EarnFor(0.99);
  EXPECT_FALSE(CanPrestige(Cc()));
  EXPECT_FALSE(CanPrestigeWithCrystal(Cc()));
  EarnFor(50);
  EXPECT_TRUE(CanPrestigeWithCrystal(Cc()));
  EXPECT_EQ(GetProfitSpeedBeforePrestige(Cc()), 1);
  EXPECT_NEAR(GetProfitSpeedAfterPrestige(Cc()), 2, 1e-6);

  Player().currentCrystal = 99;
  EXPECT_FALSE(CanPrestigeWithCrystal(Cc()));
  ClickPrestigeWithCrystal(Cc());
  EXPECT_EQ(World().totalWorldRebirth, 0);
}

TEST_F(FameTest, EachWayOfRenovatingHasItsGainAndItsPrice) {
  Start();
  Player().adsMultiplierBooster = 2;
  const auto byAdvert = [&] { ClickPrestigeWithAd(Cc()); };
  const auto byBoth = [&] { ClickPrestigeWithCrystalAd(Cc()); };
  const struct {
    Action renovate;
    double gain;
    bool paid;
  } cases[] = {
      // The first renovation's 1000 are not multiplied.
      {[&] { game.WithAdvert(byAdvert); }, 24 + 1000, false},
      {[&] { game.WithAdvert(byAdvert, false); }, 10, false},
      {[&] { ClickPrestige(Cc()); }, 10, false},
      {[&] { ClickPrestigeWithCrystal(Cc()); }, 10, true},
      {[&] { game.WithAdvert(byBoth); }, 24, true},
      {[&] { game.WithAdvert(byBoth, false); }, 10, true},
  };
  // Paying 100 crystals keeps the zones and the mission, while the other ways clear them. An
  // advert raises 10 to 24, and one that is not watched falls back to 10, even where crystals were
  // paid.
  for (const auto& [renovate, gain, paid] : cases) {
    SetLevel(1, 5);
    EarnFor(10);
    const double fame = World().CurrentFamePoint();
    const std::int64_t crystals = Player().currentCrystal;
    Shown().Take();

    renovate();
    EXPECT_NEAR(World().CurrentFamePoint() - fame, gain, 1e-4);
    EXPECT_EQ(crystals - Player().currentCrystal, paid ? 100 : 0);
    EXPECT_EQ(Zone(1).HasBought(), paid);
    EXPECT_EQ(World().mission.noMission(), !paid);
    EXPECT_EQ(Shown().Count("TogglePage BPBFamePrestigeMemento"), !paid);
    EXPECT_EQ(Shown().Count("ClearRewardAnimation"), !paid);
  }
  EXPECT_NEAR(World().maxClaimedFamePoint, 24, 1e-4);
}

TEST_F(FameTest, ARecordGainUnlocksEverySkinThatItPasses) {
  Start();
  const auto& skins = World().businessSkinConfigs;
  const auto renovateFor = [&](double gain) {
    EarnFor(gain);
    ClickPrestige(Cc());
  };
  // One percent above the threshold of skin 3 jumps straight to it, as a single change.
  renovateFor(std::pow(10, skins[3].notation) * 1.01);
  EXPECT_EQ(World().activeSkinId, 3);
  EXPECT_EQ(Player().changeSkinOrderCount, 1);

  Cc().ClickChangeBusinessSkin(1);
  // One percent short of the next threshold, so the player's own choice of skin stays.
  renovateFor(std::pow(10, skins[4].notation) * 0.99);
  EXPECT_EQ(World().activeSkinId, 1);

  for (const double gain : {1e100, 1e101}) renovateFor(gain);
  EXPECT_EQ(World().activeSkinId, skins.back().id);
  EXPECT_NE(PrintFamePointStatus(Cc()), "");
}

}  // namespace
}  // namespace fm
