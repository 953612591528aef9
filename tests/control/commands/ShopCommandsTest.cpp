// What crystals and the store buy: boosters and packages.
#include <algorithm>
#include "control/commands/CommandBoosterItem.h"
#include "control/commands/CommandPackage.h"
#include "control/commands/CommandVip.h"
#include "control/support/TestGame.h"
#include "sandbox/SandboxDialog.h"

namespace fm {
namespace {

using namespace CommandBoosterItem;
using namespace CommandPackage;

class BoosterTest : public GameTest {
 protected:
  // Gives the shop's size for a kind that is not on sale. Item then throws, while the buying
  // commands have to refuse that index.
  int IndexOf(BoosterType type) {
    const auto& shop = World().boosterItemConfigsShop;
    return static_cast<int>(std::ranges::find(shop, type, &BoosterItemConfig::boosterType) - shop.begin());
  }
  const BoosterItemConfig& Item(BoosterType type) { return World().boosterItemConfigsShop.at(IndexOf(type)); }
};

TEST_F(BoosterTest, EachKindTakesItsPriceAndHasItsEffect) {
  using enum BoosterType;
  Start();
  RunFirstZone();
  VipData& caretaker = *CommandVip::GetVipByBusinessId(Cc(), 1);
  // Puts the caretaker into its rest, as the cooldown booster would otherwise have nothing to end.
  caretaker.currentState = VipStates::SkillCooldown;
  // The order matters. The time warp comes first, while income is still 5 a second and the balance
  // is empty; the permanent multipliers at the end would raise what it pays. State is a function
  // because it has to be read after the purchase, whereas the expected value is fixed beforehand.
  const struct {
    BoosterType type;
    std::function<double()> state;
    double after;
  } cases[] = {
      {TimeWarp1, [&] { return World().currentMoney; }, Item(TimeWarp1).boosterPower * 3600 * 5},
      {VipCooldown1, [&] { return caretaker.currentState == VipStates::SkillReady; }, 1},
      {Caretaker1, [&] { return World().vipList.getVipData_ByBooster(Caretaker1)->isPurchased; }, 1},
      {AdWatchBoost1, [&] { return Player().adsMultiplierBooster; }, Item(AdWatchBoost1).boosterPower},
      {PermanentEarningMultiplier1, [&] { return Zone(1).profitBoostCache; },
       1 + Item(PermanentEarningMultiplier1).boosterPower},
      {PermanentSpeedMultiplier1, [&] { return Zone(1).profitSpeedCache; },
       1 + Item(PermanentSpeedMultiplier1).boosterPower},
  };
  for (const auto& [type, state, after] : cases) {
    SCOPED_TRACE(EnumName(type));
    // One crystal short, so both the check and the purchase must refuse. The increment below then
    // makes it the exact price, which has to be enough and leaves 0.
    Player().currentCrystal = static_cast<std::int64_t>(Item(type).boosterPrice) - 1;
    EXPECT_FALSE(CanBuyBoosterItem(Cc(), IndexOf(type)));
    EXPECT_FALSE(BuyBoosterItem(Cc(), IndexOf(type), true));

    ++Player().currentCrystal;
    EXPECT_TRUE(CanBuyBoosterItem(Cc(), IndexOf(type)));
    EXPECT_TRUE(BuyBoosterItem(Cc(), IndexOf(type), true));
    EXPECT_EQ(Player().currentCrystal, 0);
    EXPECT_DOUBLE_EQ(state(), after);
    // Passing true uses the booster at once, so nothing may be left in stock.
    EXPECT_TRUE(World().ownedBoosterItems.empty());
  }
}

TEST_F(BoosterTest, WhatWouldGiveNothingIsNotForSale) {
  using enum BoosterType;
  Start();
  // A time warp pays out income, and no zone is earning yet.
  EXPECT_FALSE(CanBuyBoosterItem(Cc(), IndexOf(TimeWarp1))) << "no income";
  RunFirstZone();
  Player().adsMultiplierBooster = 2;
  EXPECT_FALSE(CanBuyBoosterItem(Cc(), IndexOf(AdWatchBoost1)));

  CommandVip::BuyPremiumVip(Cc(), Caretaker1);
  // The small park has no second special caretaker.
  for (const int index : {IndexOf(Caretaker1), IndexOf(Caretaker2), -1, 99}) {
    EXPECT_FALSE(CanBuyBoosterItem(Cc(), index));
    EXPECT_FALSE(BuyBoosterItem(Cc(), index, true));
  }
  EXPECT_EQ(Player().currentCrystal, 5000);
}

TEST_F(BoosterTest, OneInStockOutlastsARestartAndLookingAtItCountsNothing) {
  Start();
  RunFirstZone();
  EXPECT_TRUE(GetBoosterItemInventoryStatus(Cc()).ends_with("List Item: Empty"));
  // Passing false puts the booster in stock instead of using it.
  BuyBoosterItem(Cc(), IndexOf(BoosterType::TimeWarp1), false);
  game.Quit();
  Start();

  EXPECT_NE(GetBoosterItemInventoryStatus(Cc()).find("\n0: "), std::string::npos);
  // Only position 0 is filled, so this must use up nothing.
  ClickBoosterItemToConsume(Cc(), 1);
  EXPECT_EQ(World().timeWarpFromBoosterCount, 0);
  ClickBoosterItemToConsume(Cc(), 0);
  EXPECT_EQ(World().timeWarpFromBoosterCount, 1);
  // Using the only booster empties the stock, so its position is no longer valid.
  EXPECT_TRUE(InvalidBoosterItemIndex(Cc(), 0));
}

using PackageTest = GameTest;

TEST_F(PackageTest, ACrystalOfferIsPaidAndGrantedAtOnce) {
  Start();
  SetLevel(1, 5);
  PackageData offer("test", OfferingPhase::BoosterOffer1, 300, "");
  offer.AddRewardData(OfferRewardType::RewardGem, 20, 100);
  offer.AddRewardData(OfferRewardType::RewardTimeWarp, 2, 100);
  offer.AddRewardData(OfferRewardType::PermanentProfitMultiplier, 50, 0);
  offer.AddRewardData(OfferRewardType::PermanentSpeedMultiplier, 25, 0);

  Player().currentCrystal = 299;
  const std::string before = ToJson(Player());
  TriggerPackageOfferAccepted(Cc(), offer);
  // An unknown package is ignored just like an offer that cannot be paid, and the comparison below
  // covers both.
  ClaimPackage(Cc(), "no such package");
  EXPECT_EQ(ToJson(Player()), before);

  Player().currentCrystal = 300;
  TriggerPackageOfferAccepted(Cc(), offer);
  // The 300 are spent and 40 come in: 20 with a bonus of 100 percent.
  EXPECT_EQ(Player().currentCrystal, 40);
  EXPECT_EQ(GainedFrom(CrystalSource::Package), 40);
  // Two hours at the old income of 5, or 36000. Had the multipliers been applied before the time
  // warp, it would pay 1.875 times as much.
  EXPECT_EQ(World().currentMoney, 2 * 3600 * 5);
  EXPECT_EQ(World().TotalEarningEstimated(), 5 * 1.5 * 1.25);
  EXPECT_EQ(Player().packageOffering.currentOfferingPhase, OfferingPhase::IAPOffer1);
}

TEST_F(PackageTest, OneTimeRewardsComeOnce) {
  Start();
  ClaimPackage(Cc(), "vosk_crystal_pack_3b_normal");
  const float flying = World().flyingItem.permanentBonusMultiplier;
  const float claw = World().spinWheel.permanentBonusMultiplier;
  EXPECT_GT(flying, 0);
  EXPECT_GT(claw, 0);

  ClaimPackage(Cc(), "vosk_crystal_pack_3b_normal");
  // Crystals are granted on each claim, 1999 both times, whereas the two permanent bonuses must
  // not grow again.
  EXPECT_EQ(GainedFrom(CrystalSource::IAP), 2 * 1999);
  EXPECT_EQ(World().flyingItem.permanentBonusMultiplier, flying);
  EXPECT_EQ(World().spinWheel.permanentBonusMultiplier, claw);
}

TEST_F(PackageTest, AStoreOfferArrivesSavedOnceThePurchaseIsConfirmed) {
  Start();
  game.Wait(1);
  const PackageData& offer = *GetPackageData(Cc(), OfferingPhase::IAPOffer1);
  ASSERT_GT(offer.GetTotalCrystalReward(), 0);
  TriggerPackageOfferAccepted(Cc(), offer);
  game.Wait(1.5f);
  // The store's dialog is still open, and waiting alone must grant nothing.
  EXPECT_EQ(Player().currentCrystal, 5000);

  ASSERT_TRUE(SandboxDialog::Current());
  SandboxDialog::Current()->confirmButton->onClick.Invoke();
  game.Wait(1.5f);
  const std::int64_t expected = 5000 + offer.GetTotalCrystalReward();
  // Ends the game without a quit, so the crystals survive only if they were saved when the
  // purchase was granted.
  game.Restart();
  Start();
  // Leaves time for a purchase delivered twice to show up as more than the expected sum.
  game.Wait(3);
  EXPECT_EQ(Player().currentCrystal, expected);
}

TEST_F(PackageTest, ARefusedOfferGivesWayToTheNext) {
  Start();
  PackageOffering& offering = Player().packageOffering;
  offering.SetNextOfferingPhase(OfferingPhase::BoosterOffer1);
  PackageData& offer = *GetPackageData(Cc(), OfferingPhase::BoosterOffer1);
  // Assigning through the base type clears only the requirements, so the offer is due at once and
  // keeps its ID and rewards.
  static_cast<PackageRequirements&>(offer) = {};

  CheckUserPackageOffer(Cc());
  EXPECT_EQ(Shown().Take(), Texts{"ShowOfferingPopUp " + offer.PackageID});
  EXPECT_TRUE(offering.isCurrentOfferShown);
  TriggerPackageOfferRefused(Cc(), offer);
  EXPECT_EQ(offering.currentOfferingPhase, OfferingPhase::BoosterOffer2);
}

}  // namespace
}  // namespace fm
