/*
 * Sends the flying item over the park, catches it and checks what each button of its reward pop up
 * pays. Launch forces the kind of item and waits until it can be tapped, and Catch builds on it to
 * leave the pop up open with the money at zero. The park has to run while the item is launched and
 * stand still once it is caught, or its earnings would mix with the reward.
 */
#include <algorithm>

#include "control/screen/PopUpInstance.h"
#include "presentation/support/PlayTest.h"

namespace fm {
namespace {

using enum FlyingItemQuestType;

constexpr const char* kItem = "FlyingItemWidget/clickButton";

std::string InPopUp(const std::string& name) {
  return "Flying Item Reward Pop Up/" + name;
}

class FlyingItemTest : public PlayTest {
 protected:
  // The item only flies over a park that earns by itself.
  void SetUp() override {
    Start();
    OpenZones(1, 5);
    StaffZone(1);
  }

  void Launch(FlyingItemQuestType kind) {
    FlyingItem& item = World().flyingItem;
    // Filling the whole queue makes the kind certain whichever entry is drawn, and the full timer
    // makes the launch due at once.
    std::ranges::fill(item.poolQueue, kind);
    item.currentTimer = World().wc->ufoConfig.ufoInterval;
    // Being shown is not enough, as the item starts at the side. Within 200 of the middle it can
    // be tapped.
    game->WaitUntil([&] { return game->Shown(kItem) && std::abs(X()) < 200; }, 30, "the item to fly in");
  }

  float X() { return game->Require("FlyingItemWidget").LocalPosition().x; }

  // With the park at a standstill, the money changes by the reward alone.
  void Catch(FlyingItemQuestType kind) {
    cc().StopWorld(false);
    Launch(kind);
    cc().StopWorld(true);
    game->Tap(kItem);
    // Cleared after the tap, so that currentMoney afterwards equals the reward itself.
    World().currentMoney = 0;
  }
};

TEST_F(FlyingItemTest, IsCaughtAndPaidEachWay) {
  const UFOConfig& config = World().wc->ufoConfig;
  // Money is given as a multiple of the plain drop and crystals as a change, so a price is
  // negative. Paying crystals on MoneyNoAd multiplies the drop by ufoCrystalBonus and takes
  // ufoDoubleCrystalCost away.
  const struct {
    FlyingItemQuestType kind;
    std::string button;
    int timesTheMoney;
    int crystals;
  } ways[] = {
      {MoneyNoAd, "collectButton", 1, 0},
      {MoneyNoAd, "closeButton", 1, 0},
      {MoneyNoAd, "crystalPayButton", config.ufoCrystalBonus, -config.ufoDoubleCrystalCost},
      {MoneyWithAd, "collectButton", 1, 0},
      {MoneyWithAd, "watchVideoButton", config.ufoVideoBonus, 0},
      {CrystalShare, "shareButton", 0, config.ufoShareCrystal},
      {CrystalShare, "closeButton", 0, 0},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(EnumName(way.kind) + " " + way.button);
    // Has to be worked out before Catch, which sets the money to zero.
    const double plain = World().flyingItem.MoneyDrop(World().NextUpgradeCostEstimated(), 0);
    Catch(way.kind);
    const std::int64_t crystals = cc().player.currentCrystal;
    EXPECT_EQ(game->Shown(InPopUp("crystalPayButton")), way.kind == MoneyNoAd);
    EXPECT_EQ(game->Shown(InPopUp("watchVideoButton")), way.kind == MoneyWithAd);
    EXPECT_EQ(game->Shown(InPopUp("shareButton")), way.kind == CrystalShare);
    EXPECT_EQ(game->Shown(InPopUp("collectButton")), way.kind != CrystalShare);
    if (way.kind != CrystalShare) {
      EXPECT_EQ(game->Text(InPopUp("moneyGeneratedText")), CurrencyTuple(plain).GetDollarValue());
    }
    Shot("flying-" + EnumName(way.kind));

    game->Tap(InPopUp(way.button));
    if (way.button == "watchVideoButton") WatchVideo();
    EXPECT_DOUBLE_EQ(World().currentMoney, plain * way.timesTheMoney);
    EXPECT_EQ(cc().player.currentCrystal - crystals, way.crystals);
    EXPECT_TRUE(PopUpInstance::Stack().empty());
  }
}

TEST_F(FlyingItemTest, TheCrystalOfferNeedsTheCrystals) {
  OpenZones(12, 700);
  game->Wait(20);
  // One crystal short, the closest case that must still be refused.
  cc().player.currentCrystal = World().wc->ufoConfig.ufoDoubleCrystalCost - 1;
  Catch(MoneyNoAd);
  Shot("flying-huge");
  EXPECT_THROW(game->Tap(InPopUp("crystalPayButton")), DriveError);
}

TEST_F(FlyingItemTest, ComesBackMirroredUntilCaughtAndLeavesWhenTheTopBarCatchesIt) {
  Launch(MoneyWithAd);
  Shot("flying-item");
  const Node& item = game->Require("FlyingItemWidget");
  for (const float direction : {1.0f, -1.0f}) {
    // The horizontal scale tells the heading: 1 flies to the right and -1 to the left.
    game->WaitUntil([&] { return item.LocalScale().x == direction && std::abs(X()) < 200; }, 60, "the next flight");
    const float before = X();
    game->Wait(1);
    // Multiplying by the direction makes progress positive both ways. Going left from 100 to 30
    // gives -70 * -1 = 70, and 49 to 91 passes.
    EXPECT_NEAR((X() - before) * direction, 70, 21);
  }

  game->Tap("Top HUD/flyingItemButton");
  EXPECT_TRUE(game->Shown(InPopUp("collectButton")));
  EXPECT_FALSE(game->Shown(kItem));
}

}  // namespace
}  // namespace fm
