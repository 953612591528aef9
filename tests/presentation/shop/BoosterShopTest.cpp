/*
 * Buys through the booster shop and checks the price paid, the effect and what the tile shows
 * afterwards. Each test starts with 5000 crystals and opens the shop from the bottom bar. Buy
 * carries a purchase from the tile through the confirmation to the new balance, while refusals and
 * cancellations are played step by step. Tiles are addressed by their item's place in the world's
 * shop list.
 */
#include <algorithm>

#include "control/commands/CommandVip.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "presentation/support/PlayTest.h"

namespace fm {
namespace {

using enum BoosterType;

class BoosterShopTest : public PlayTest {
 protected:
  void SetUp() override {
    Start();
    SetCrystals(5000);
  }

  void SetCrystals(double amount) {
    // The trigger takes a change and not a total, so the difference is passed: going from 5000 to
    // 99 sends -4901.
    cc().TriggerCrystalChanged(CrystalSource::Package, amount - static_cast<double>(cc().player.currentCrystal));
  }
  // The type must be in the shop list, because the result of the search is dereferenced directly.
  const BoosterItemConfig& Item(BoosterType type) {
    return *std::ranges::find(World().boosterItemConfigsShop, type, &BoosterItemConfig::boosterType);
  }
  std::string Tile(BoosterType type) {
    // Item returns a reference into the list, and its distance from the first element is the index
    // in the tile's name. A copy returned there would make this subtraction meaningless.
    return Format("PowerUp Shop Page/Booster Item {0}", &Item(type) - World().boosterItemConfigsShop.data());
  }
  void OpenShop() { game->Tap("Bottom HUD/buttons[3]"); }
  void Answer(const std::string& button) { game->Tap("Booster Confirmation Pop Up/" + button); }
  bool Asking() { return game->Shown("Booster Confirmation Pop Up"); }
  void Buy(BoosterType type, const std::string& button = "buyButtonInner") {
    const std::int64_t before = cc().player.currentCrystal;
    game->Tap(Tile(type) + "/" + button);
    Shot(Format("shop_confirm_{0}", type));
    // A caretaker stands on this stage as a single child, and for other items it has to be empty,
    // also after a caretaker was shown before. A missing stage counts as empty.
    const Node* stage = game->Find("Booster Confirmation Pop Up/legendaryGraphic");
    EXPECT_EQ(stage ? stage->ChildCount() : 0, Item(type).boosterItemType == BoosterItemType::Caretaker ? 1 : 0);
    Answer("BuyButton");
    // Checked against the balance from before the first tap, so opening the confirmation must not
    // cost anything either.
    EXPECT_EQ(before - cc().player.currentCrystal, Item(type).boosterPrice);
    EXPECT_EQ(game->Text("PowerUp Shop Page/crystalText"), ToText(cc().player.currentCrystal));
  }
};

TEST_F(BoosterShopTest, SellsNothingToAParkThatEarnsNothingAndSaysWhy) {
  OpenShop();
  Shot("shop_no_earning");
  EXPECT_TRUE(game->Shown("PowerUp Shop Page/noticeText"));
  EXPECT_THROW(game->Tap(Tile(TimeWarp1) + "/buyButtonInner"), DriveError);
  game->Tap("PowerUp Shop Page/closeButton");
  EXPECT_FALSE(game->Shown("PowerUp Shop Page"));
}

TEST_F(BoosterShopTest, ATimeWarpShowsWhatItPaidAndARefusedOneDoesNot) {
  // A time warp is worth a stretch of earnings, and the shop sells nothing to a park without any.
  OpenZones(12, 400);
  OpenShop();
  Shot("shop_time_warps");
  game->Tap(Tile(TimeWarp4) + "/buyButton");
  Answer("CloseButton");
  EXPECT_EQ(cc().player.currentCrystal, 5000);

  // With the world stopped no ordinary earnings join the balance, so it can be compared with the
  // calculated sum. The sum is taken before buying, from the same estimate of earnings.
  cc().StopWorld(true);
  const double money = World().currentMoney + Item(TimeWarp4).GetValueTimeWrap(World().TotalEarningEstimated());
  Buy(TimeWarp4);
  EXPECT_DOUBLE_EQ(World().currentMoney, money);
  Shot("shop_claimed");
  Answer("YayButton");
  EXPECT_FALSE(Asking());

  game->Tap(Tile(TimeWarp1) + "/buyButtonInner");
  // The confirmation is opened with enough crystals, which are then cut to one below the price.
  // The purchase must therefore be refused at the answer, not just at the tile.
  SetCrystals(Item(TimeWarp1).boosterPrice - 1);
  Answer("BuyButton");
  EXPECT_FALSE(Asking());
  EXPECT_DOUBLE_EQ(World().currentMoney, money);
}

TEST_F(BoosterShopTest, SellsMultipliersAndExtrasOnTheirTabs) {
  OpenZones(1);
  const std::shared_ptr<VipData> vip = CommandVip::GachaVip(cc(), 1, true);
  // The skill is used and set cooling down, so that the cooldown item bought below has something
  // to end.
  vip->ActivateBuff();
  vip->StartCooldown();
  OpenShop();

  game->Tap("tabPermanentButton");
  EXPECT_FALSE(game->Shown(Tile(TimeWarp1)));
  Buy(PermanentEarningMultiplier1);
  Buy(PermanentSpeedMultiplier1);
  EXPECT_FALSE(Asking());
  EXPECT_GT(World().permanentProfitMultiplier, 1);
  EXPECT_GT(World().permanentSpeedMultiplier, 1);
  EXPECT_EQ(game->Text("PowerUp Shop Page/multiplierText"), Format("x{0:0.#}", World().permanentProfitMultiplier));
  EXPECT_EQ(game->Text("PowerUp Shop Page/speedText"), Format("x{0:0.#}", World().permanentSpeedMultiplier));
  Shot("shop_multipliers");

  game->Tap("tabMiscButton");
  Buy(VipCooldown1);
  EXPECT_EQ(vip->currentState, VipStates::SkillReady);
  Buy(AdWatchBoost1);
  // The boost is taken over as the item's power and can be owned once, after which the tile no
  // longer accepts a tap.
  EXPECT_EQ(cc().player.adsMultiplierBooster, Item(AdWatchBoost1).boosterPower);
  EXPECT_EQ(game->Text(Tile(AdWatchBoost1) + "/priceText"), "Owned");
  EXPECT_THROW(game->Tap(Tile(AdWatchBoost1) + "/buyButton"), DriveError);
  Shot("shop_extras");
}

TEST_F(BoosterShopTest, SellsEachSpecialCaretakerOnceUnderTheirOwnName) {
  OpenShop();
  game->Tap("tabSpecialButton");
  Shot("shop_caretakers");
  // The caretaker tiles name their button differently from the other tiles, which is why Buy takes
  // the name as a parameter.
  game->Tap(Tile(Caretaker2) + "/BuyButton");
  const VipData& vet = *World().vipList.getVipData_ByBooster(Caretaker2);
  EXPECT_EQ(game->Text("Booster Confirmation Pop Up/descriptionText"), vet.name);
  EXPECT_TRUE(game->Text("Booster Confirmation Pop Up/detailText").starts_with(vet.speedUpProfit->ToString()));
  Answer("CloseButton");
  EXPECT_TRUE(game->Shown(Tile(Caretaker2) + "/VipLegendaryVet"));

  // The shop stays open while the player is away, and its tiles have to work after the return.
  game->Away(5);
  game->Ready();
  for (const BoosterType type : {Caretaker1, Caretaker2, Caretaker3, Caretaker4, Caretaker5}) {
    Buy(type, "BuyButton");
    EXPECT_TRUE(World().vipList.getVipData_ByBooster(type)->isPurchased);
    // A caretaker who was hired disappears from the shop, so the tile cannot be tapped a second
    // time.
    EXPECT_FALSE(game->Shown(Tile(type)));
  }
  Shot("shop_all_hired");
}

}  // namespace
}  // namespace fm
