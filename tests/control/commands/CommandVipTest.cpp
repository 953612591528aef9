/*
 * Checks hiring, assigning, boosting, swapping and selling caretakers, mostly through the commands
 * and once on the VipList itself. A hire enters the owned list and takes over its zone if the zone
 * has no caretaker; otherwise it waits until SetVipAsManager places it. Skills then run on the
 * caretaker in charge, so a swap changes the zone's income.
 */
#include "control/commands/CommandVip.h"

#include <algorithm>
#include "control/commands/CommandBusiness.h"
#include "control/support/TestGame.h"

namespace fm {
namespace {

using namespace CommandVip;

class VipTest : public GameTest {
 protected:
  // SetVipAsManager takes a position in the owned list, not an ID. For a caretaker who is not
  // owned this gives the list's size, which is no valid position.
  int PositionOf(const std::shared_ptr<VipData>& vip) {
    return static_cast<int>(std::ranges::find(World().vipList.owned, vip) - World().vipList.owned.begin());
  }
};

TEST_F(VipTest, TheFirstHireTakesOverTheZoneAndTheSecondWaits) {
  Start();
  SetLevel(1, 1);
  World().currentMoney = 13000;
  EXPECT_TRUE(CommandBusiness::CanBuyCaretakerByBusinessId(Cc(), 1));
  const auto first = GachaVip(Cc(), 1, false);
  EXPECT_EQ(World().currentMoney, 12000);
  EXPECT_TRUE(Zone(1).isAutoCollected);
  EXPECT_FALSE(CommandBusiness::CanBuyCaretakerByBusinessId(Cc(), 1));
  EXPECT_EQ(Shown().Take(), (Texts{"RefreshCaretakerList", "CheckCaretakerExisted 0"}));
  EXPECT_EQ(TakeEvents(), (Texts{"player.hireCaretaker", "player.assignCaretaker"}));

  const auto second = GachaVip(Cc(), 1, false);
  // The first hire cost 1000 and the second 11700. The price is calculated, hence the small
  // tolerance.
  EXPECT_NEAR(World().currentMoney, 300, 1e-6);
  EXPECT_EQ(GetVipByBusinessId(Cc(), 1), first);
  EXPECT_EQ(second->isManagerOf, -1);
  EXPECT_EQ(TakeEvents(), Texts{"player.hireCaretaker"});
  EXPECT_EQ(Player().vipAssignOrderCount, 1);
}

TEST_F(VipTest, ARefusedHireChangesNothing) {
  Config().extraConfig.vipMaxCount = 1;
  Start();
  World().currentMoney = 999;
  const std::string before = ToJson(Player());
  EXPECT_FALSE(GachaVip(Cc(), 1, false)) << "short of money";
  EXPECT_FALSE(GachaVip(Cc(), 2, true)) << "locked";
  EXPECT_FALSE(GachaVip(Cc(), 0, true)) << "no business";
  // The player's record contains its worlds, so this one comparison covers money, zones and
  // caretakers.
  EXPECT_EQ(ToJson(Player()), before);

  EXPECT_TRUE(GachaVip(Cc(), 1, true));
  EXPECT_EQ(World().currentMoney, 999);
  EXPECT_FALSE(GachaVip(Cc(), 1, true)) << "full";
}

TEST_F(VipTest, AHireThatFindsNobodyCostsNothing) {
  Start();
  // With no rarities to draw from the roll comes back empty, so the price may be taken only after
  // the roll has succeeded.
  World().vipList.rarities.clear();
  World().currentMoney = 1000;
  EXPECT_FALSE(GachaVip(Cc(), 1, false));
  EXPECT_EQ(World().currentMoney, 1000);
  EXPECT_FALSE(Zone(1).isAutoCollected);
}

TEST_F(VipTest, EveryEleventhHireIsOfferedForAnAdvert) {
  Start();
  for (const int hires : {0, 9, 10, 11, 21}) {
    World().vipList.priceFactor = hires;
    // priceFactor is the number of hires made so far: 10 means that the eleventh is next, and 21
    // the twenty-second.
    EXPECT_EQ(NextGachaWillBeAD(Cc()), hires == 10 || hires == 21) << hires;
  }
  // The count is still 21 from the loop, so an advert would be due but for the failed video.
  World().vipList.LastVideoFailed = true;
  EXPECT_FALSE(NextGachaWillBeAD(Cc()));
}

TEST_F(VipTest, ASkillRunsDownRestsAndCanBeRefreshed) {
  Start();
  EXPECT_EQ(GetVipTimerValueByBusinessId(Cc(), 1), 1);
  EXPECT_FALSE(CheckVipCanBeBoostedByBusinessId(Cc(), 1));
  RunFirstZone();
  EXPECT_TRUE(CheckVipCanBeBoostedByBusinessId(Cc(), 1));

  ActivateSelectedVipSkill(Cc(), 1);
  EXPECT_EQ(World().TotalEarning(), 15);
  Cc().DoUpdate(150);
  // Has no effect on a skill that is still running: 150 of its 600 seconds are gone, and 450, or
  // 0.75, remain.
  ResetVipCooldown(Cc());
  EXPECT_EQ(GetVipTimerByBusinessId(Cc(), 1), 450);
  EXPECT_EQ(GetVipTimerValueByBusinessId(Cc(), 1), 0.75f);

  Cc().DoUpdate(450.5f);
  // The timer counts up while the getters report what is left. At 45 of the 60 seconds of rest, 15
  // remain, or 0.25.
  GetVipByBusinessId(Cc(), 1)->timer = 45;
  EXPECT_EQ(GetVipTimerByBusinessId(Cc(), 1), 15);
  EXPECT_EQ(GetVipTimerValueByBusinessId(Cc(), 1), 0.25f);
  ResetVipCooldown(Cc());
  EXPECT_TRUE(CheckVipCanBeBoostedByBusinessId(Cc(), 1));
}

TEST_F(VipTest, SwappingCaretakersEndsTheOldOnesSkill) {
  Start();
  RunFirstZone();
  ActivateSelectedVipSkill(Cc(), 1);
  const auto prize = GachaVipRigged(Cc(), RarityRank::Epic, false);
  EXPECT_EQ(prize->rarity, RarityRank::Epic);
  EXPECT_EQ(World().vipList.priceFactor, 1);

  // Position 99 does not exist, so the call must leave zone 2 without a caretaker.
  SetVipAsManager(Cc(), 2, 99);
  EXPECT_FALSE(Zone(2).isAutoCollected);
  SetVipAsManager(Cc(), 1, PositionOf(prize));
  EXPECT_EQ(GetVipByBusinessId(Cc(), 1), prize);
  // Back from 15 to 5: the boost goes with the old caretaker and the new one starts without it.
  EXPECT_EQ(World().TotalEarning(), 5);
}

TEST_F(VipTest, ASaleGivesBackAShareOrWithAnAdvertAll) {
  Start();
  RunFirstZone();
  const auto hire = [&] {
    const auto vip = GachaVip(Cc(), 1, true);
    // Gives the free hire a known price: a plain sale then returns 150, and one with an advert the
    // full 1000.
    vip->price = 1000;
    return vip->ID;
  };
  SellVip(Cc(), hire(), false);
  EXPECT_EQ(World().currentMoney, 150);

  // The capture hires once, so all three attempts below name the same caretaker.
  const Action sell = [&, id = hire()] { SellVip(Cc(), id, true); };
  game.WithAdvert(sell, false);
  EXPECT_EQ(World().vipList.numberOfVip(), 2);
  game.WithAdvert(sell);
  EXPECT_EQ(World().currentMoney, 1150);
  EXPECT_FALSE(game.WithAdvert(sell)) << "sold already";
}

// The shipped bonus table promises one Epic hire somewhere in 9 to 12 of every cycle of 12, and the cycle's last hire
// may be that one.
TEST_F(VipTest, EveryCycleOfTheShippedTableKeepsItsPromisedEpic) {
  Start();
  VipList& list = World().vipList;
  ASSERT_EQ(list.extraRollConfig.back().RollRangeEnd, 12);
  ASSERT_EQ(list.extraRollConfig.back().EpicRate, 100);
  const std::vector<int> epicOnly = {10};
  int promisedLast = 0;
  for (int cycle = 0; cycle < 40; ++cycle) {
    // Read before the cycle's first hire, as the rolls below use it up.
    const int promised = list.bonusRolls.back();
    promisedLast += promised == 12 ? 1 : 0;
    for (int hire = 1; hire <= 12; ++hire) {
      const auto vip = list.RollGacha(VipList::AssignToNoBusiness, 0, "in_game_cash", RarityRank::Common);
      // Sold at once, so that 480 hires never fill the list.
      list.SellVip(vip->ID);
      // Compares the weights and not the rarity, since an ordinary roll may also turn out Epic by
      // luck.
      EXPECT_EQ(list.lastRollGachaWeight == epicOnly, hire == promised) << "cycle " << cycle << ", hire " << hire;
      if (hire == promised) {
        EXPECT_EQ(vip->rarity, RarityRank::Epic);
      }
    }
    EXPECT_EQ(list.numberOfRolls, 0);
  }
  EXPECT_GT(promisedLast, 0) << "no cycle put its Epic hire last";
}

}  // namespace
}  // namespace fm
