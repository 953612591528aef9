/*
 * Hires, assigns, sells and dresses the caretakers of a test world and runs the timers of their
 * skills. The list starts with two special caretakers, so the first one hired stands at position
 * 2. Some calls take that position and others the caretaker's ID, and several tests depend on the
 * two being different. A skill goes from ready to active to cooldown and back, moved on by
 * UpdateTimers during play and by ResumeTimer after an absence.
 */
#include <map>

#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonView.h"
#include "model/support/WorldTest.h"

namespace fm {
namespace {

using enum RarityRank;
using enum VipStates;

class VipListTest : public WorldTest {
 protected:
  static constexpr int kNoBusiness = VipList::AssignToNoBusiness;
  VipList& list = world.vipList;
};

TEST_F(VipListTest, ThePoolFollowsTheBonusCycle) {
  const std::vector<int> plain = {70, 25, 5};
  const std::vector<int> first = {25, 5};
  // The weights stand for Common, Rare and Epic. The first hire leaves Common out, the fifth
  // raises Rare and Epic, the eighth is Epic alone, and the eleventh begins the cycle of ten
  // again.
  const std::vector<std::vector<int>> pools = {first, plain, plain, plain, {70, 50, 7}, plain,
                                               plain, {5},   plain, plain, first};
  for (const std::vector<int>& pool : pools) {
    Hire(kNoBusiness);
    EXPECT_EQ(list.lastRollGachaWeight, pool) << "hire " << list.priceFactor;
  }
}

TEST_F(VipListTest, RaritiesComeUpByTheirWeights) {
  std::map<RarityRank, int> counts;
  for (int i = 0; i < 2000; ++i) {
    // Holds the cycle at a place with the plain pool; without this the bonus hires would shift the
    // shares of 70, 25 and 5 percent.
    list.numberOfRolls = 1;
    ++counts[Hire(kNoBusiness)->rarity];
    list.owned.pop_back();
  }
  EXPECT_NEAR(counts[Common], 1400, 80);
  EXPECT_NEAR(counts[Rare], 500, 80);
  EXPECT_NEAR(counts[Epic], 100, 40);
}

TEST_F(VipListTest, OnlyAnOrdinaryHireRaisesThePrice) {
  Hire(kNoBusiness);
  // A hire with a given rarity is a prize and leaves the price as it was after the first hire.
  const auto prize = Hire(kNoBusiness, Rare);
  EXPECT_DOUBLE_EQ(world.GetGachaCost(), 11700);

  EXPECT_EQ(prize->rarity, Rare);
  EXPECT_EQ(prize->isManagerOf, -1);
  EXPECT_EQ(prize->buffDuration, 60);
  EXPECT_TRUE(prize->OwnBuff(BuffType::IncreaseProfitOneBusiness));
  EXPECT_FALSE(prize->OwnBuff(BuffType::ReduceUpgradeCostOneBusiness));
}

TEST_F(VipListTest, AnEmptyPoolHiresNobodyAndBlocksNothing) {
  // Common alone is left, but the first pool of the cycle holds only Rare and Epic, so nobody can
  // be drawn.
  list.rarities.resize(1);
  EXPECT_EQ(Hire(1), nullptr);
  EXPECT_EQ(Hire(1, Epic), nullptr);
  EXPECT_EQ(list.priceFactor, 0);
  // The failed hires did not raise the price, yet the cycle moved on to a pool that includes
  // Common.
  EXPECT_EQ(Hire(1)->rarity, Common);
}

TEST_F(VipListTest, ANewManagerDisplacesTheOldOneIntoItsCooldown) {
  const auto first = Hire(1);
  const auto second = Hire(1);
  // Hiring for a business that already has a manager does not replace him; that takes
  // AssignVipAsManager.
  EXPECT_EQ(list.ActiveVipByBusiness(1), first);
  list.ActivateBuff(1);

  // The result is the position of the one displaced, 2, and his running skill goes straight into
  // cooldown.
  EXPECT_EQ(list.AssignVipAsManager(1, 3), 2);
  EXPECT_EQ(list.ActiveVipByBusiness(1), second);
  EXPECT_EQ(second->speedUpProfit->buffTarget, 1);
  EXPECT_EQ(first->isManagerOf, -1);
  EXPECT_EQ(first->currentState, SkillCooldown);

  list.AssignVipAsManager(2, 3);
  // A position or a business that does not exist changes nothing, so the second caretaker stays
  // where the line before put him.
  list.AssignVipAsManager(2, 99);
  list.AssignVipAsManager(77, 3);
  EXPECT_EQ(list.ActiveVipByBusiness(1), nullptr);
  EXPECT_EQ(list.ActiveVipByBusiness(2), second);
}

TEST_F(VipListTest, ASaleRemovesTheRightCaretaker) {
  const auto first = Hire(kNoBusiness);
  // A special row added later puts its caretaker, with id 0, at the end of the list.
  list.specials.push_back({.boosterItemType = BoosterType::Caretaker3});
  list.InjectSpecialVip();
  const auto second = Hire(kNoBusiness);
  const auto manager = Hire(2);

  // The added special caretaker sits between the two hires, so the ID no longer follows from the
  // position; a sale by position would remove the wrong one.
  EXPECT_EQ(list.SellVip(second->ID), 100);
  EXPECT_EQ(list.GetVipData_ById(first->ID), first);
  EXPECT_EQ(list.ActiveVipByBusiness(2), manager);
  EXPECT_EQ(list.SellVip(second->ID), 0);
  // Special caretakers have ID 0 and cannot be sold, so five of six remain.
  list.SellVip(0);
  EXPECT_EQ(list.owned.size(), 5u);
}

TEST_F(VipListTest, SkillsRunAndRest) {
  list.AssignVipAsManager(1, 0);
  list.AssignVipAsManager(2, 1);
  list.owned[0]->reduceVipCooldownCache = 0.5;
  list.ActivateBuff(1);
  list.ActivateBuff(2);
  const auto states = [&] { return std::pair(list.owned[0]->currentState, list.owned[1]->currentState); };

  EXPECT_FALSE(list.UpdateTimers(99));
  // Activating a running skill again must not restart it, or the next second would not end it.
  list.ActivateBuff(1);
  EXPECT_TRUE(list.UpdateTimers(1));
  EXPECT_EQ(states(), std::pair(SkillCooldown, SkillCooldown));
  // The factor 0.5 cuts the first cooldown from 200 to 100 seconds, while the second still has 100
  // to go. The result reports the end of a skill, not the end of a cooldown.
  EXPECT_FALSE(list.UpdateTimers(100));
  EXPECT_EQ(states(), std::pair(SkillReady, SkillCooldown));
}

TEST_F(VipListTest, TimeAwayRunsThroughSkillAndCooldown) {
  // The skill lasts 100 s and the cooldown 200 s; both are 90 s in.
  const struct {
    VipStates from;
    float away;
    VipStates to;
    float timer;
    bool ended;
  } cases[] = {{SkillActive, -5, SkillActive, 90, false},       {SkillActive, 10, SkillActive, 100, false},
               {SkillActive, 30, SkillCooldown, 20, true},      {SkillActive, 211, SkillReady, 0, true},
               {SkillCooldown, 109, SkillCooldown, 199, false}, {SkillCooldown, 110, SkillReady, 0, false}};
  VipData& vip = *list.owned[0];
  for (const auto& c : cases) {
    vip.currentState = c.from;
    vip.timer = 90;
    EXPECT_EQ(list.ResumeTimer(c.away), c.ended) << c.away;
    EXPECT_EQ(std::pair(vip.currentState, vip.timer), std::pair(c.to, c.timer)) << c.away;
  }
}

TEST_F(VipListTest, ASpecialCaretakerLastsThroughRefreshAndRenovation) {
  const auto ranger = list.owned[0];
  ranger->isPurchased = true;
  list.AssignVipAsManager(1, 0);
  list.ActivateBuff(1);
  // The refresh must keep the existing object with its business and its running skill. The
  // renovation below keeps the object and the purchase, but ends the skill and the post.
  list.InjectSpecialVip();
  EXPECT_EQ(ranger->speedUpProfit->buffTarget, 1);
  EXPECT_EQ(ranger->currentState, SkillActive);

  world.ResetPrestige(false);
  EXPECT_EQ(list.owned[0], ranger);
  EXPECT_TRUE(ranger->isPurchased);
  EXPECT_EQ(ranger->currentState, SkillReady);
  EXPECT_EQ(list.ActiveVipByBusiness(1), nullptr);
}

TEST_F(VipListTest, TheNameSuitsTheHead) {
  for (int i = 0; i < 30; ++i) {
    const auto vip = Hire(kNoBusiness);
    const int head = vip->skinIndex.at(9);
    EXPECT_EQ(vip->name, head == 3 || head == 4 ? "Tom Reed" : "Ada Reed");
  }
}

TEST_F(VipListTest, AnOutfitIsComposedOnceFromTheSkinsOfItsSlots) {
  const auto data = engine->GetResources().Load<SkeletonData>("skeletons/caretaker_rare");
  auto& view = Node::Create("figure").AddComponent<SkeletonView>(data);
  const auto vip = Hire(kNoBusiness, Rare);
  vip->SetSkin(view, VipData::ANIMATION_DEFAULT);

  ASSERT_EQ(view.GetSkin()->attachments.size(), 11u);
  for (const Attachment& part : view.GetSkin()->attachments) {
    // The caretaker stores a skin number for each slot, and the composed skin takes its part for
    // that slot from there.
    const Skin& source = *data->skins.at(vip->skinIndex.at(part.slot));
    EXPECT_EQ(part.sprite, source.Find(part.slot, part.name)->sprite);
  }
  EXPECT_EQ(view.AnimationName(0), "animation");

  list.owned[0]->SetSpecialSkin(view, "");
  EXPECT_EQ(view.GetSkin(), data->skins.at(list.owned[0]->specialSkin));
  vip->SetSkin(view, "");
  EXPECT_EQ(data->skins.size(), 7u);

  // Only the one being taken off outlasts its wearer.
  for (int i = 0; i < 10; ++i) Hire(kNoBusiness, Rare)->SetSkin(view, "");
  // Ten further outfits add one skin, from 7 to 8, so the shared skeleton data does not grow with
  // each caretaker dressed.
  EXPECT_EQ(data->skins.size(), 8u);
}

}  // namespace
}  // namespace fm
