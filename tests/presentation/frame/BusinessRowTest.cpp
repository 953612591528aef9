#include <algorithm>

#include "control/commands/CommandBusiness.h"
#include "control/commands/CommandVip.h"
#include "engine/text/Format.h"
#include "presentation/SpawnManager.h"
#include "presentation/frame/BusinessWidget.h"
#include "presentation/support/PlayTest.h"

namespace fm {
namespace {

class BusinessRowTest : public PlayTest {
 protected:
  BusinessWidget& Row(int idx = 0) const { return *Spawner().businessWidgetsList.at(idx); }
  BusinessData& Zone(int idx = 0) const { return *World().businessDatas.at(idx); }

  void ReachMilestones(int count) {
    OpenZones(1, static_cast<int>(World().MilestonesByBusinessId(1).at(count - 1).unlockCount));
  }
  void Assign(const std::shared_ptr<VipData>& caretaker, int businessId) {
    const auto& owned = World().vipList.owned;
    CommandVip::SetVipAsManager(cc(), businessId,
                                static_cast<int>(std::ranges::find(owned, caretaker) - owned.begin()));
  }
  template <class T>
  static int CountShown(const std::vector<Handle<T>>& components) {
    return static_cast<int>(std::ranges::count_if(components, [](auto& c) { return c->GetNode().ActiveSelf(); }));
  }
};

TEST_F(BusinessRowTest, TheFreeZoneOpensFeedingPaysAndTheParkIsThereAtTheNextStart) {
  Start();
  EXPECT_EQ(game->Text("Business Widget 0/lockedPriceText"), "Free");
  EXPECT_THROW(game->Tap("Business Widget 1/lockedUnlockedButton"), DriveError);
  game->Tap("Business Widget 0/lockedUnlockedButton");
  EXPECT_FALSE(game->Shown("Business Widget 0/feedButton"));
  game->Wait(3);
  EXPECT_EQ(game->Text("Top HUD/moneyText"), "$1");
  EXPECT_EQ(Row().zoneContent->animal->GetColor(), ZoneContent::shadowColor);
  EXPECT_FALSE(game->Shown("Business Widget 0/statusTimerText"));
  EXPECT_THROW(game->Tap("Business Widget 0/statusUpgradeButton"), DriveError);

  const Node& animal = Row().zoneContent->animal->GetNode();
  game->Tap("Business Widget 0/feedButton");
  EXPECT_EQ(Row().zoneContent->animal->GetColor(), kWhite);
  EXPECT_EQ(game->Text("Business Widget 0/statusTimerText"), "00:01");
  EXPECT_GT(animal.LocalScale().y, 1);
  game->Wait(3);
  EXPECT_EQ(animal.LocalScale().y, 1);

  while (!Row().statusUpgradeButton->IsInteractable()) {
    game->Tap("Business Widget 0/animalTouch");
    game->Wait(1);
  }
  game->Tap("Business Widget 0/statusUpgradeButton");
  const std::string money = game->Text("Top HUD/moneyText");
  Restart();
  EXPECT_EQ(game->Text("Business Widget 0/statusMilestoneText"), "2");
  EXPECT_EQ(game->Text("Business Widget 0/statusMoneyGeneratedText"), "$2");
  EXPECT_EQ(game->Text("Top HUD/moneyText"), money);
  EXPECT_TRUE(game->Shown("Business Widget 1/lockedUnlockedButton"));
}

TEST_F(BusinessRowTest, EveryMultiplierBuysWhatItsButtonSays) {
  Start();
  OpenZones(1);
  for (const auto& [name, levels] : {std::pair{"x1", 1}, {"x10", 10}, {"x25", 25}, {"x100", 100}, {"MAX", 7}}) {
    SCOPED_TRACE(name);
    Spawner().CreditPendingRewards();
    const double price = Zone().BuyBusinessPrice_ByNumber(levels);
    World().currentMoney = 0;
    GiveMoney(price * 1.001);
    EXPECT_EQ(game->Text("Top HUD/multiplierText"), name);
    EXPECT_EQ(game->Text("Business Widget 0/statusMultiplierText"), Format("x{0}", levels));
    EXPECT_TRUE(game->Text("Business Widget 0/statusUpgradeButtonPriceText")
                    .starts_with(CurrencyTuple(price).GetDollarValue()));

    const double level = Zone().levelNumber + levels;
    game->Tap("Business Widget 0/statusUpgradeButton");
    EXPECT_EQ(game->Text("Business Widget 0/statusMilestoneText"), Format("{0}", level));
    EXPECT_FALSE(Row().statusUpgradeButton->IsInteractable());
    game->Tap("Top HUD/multiplierButton");
  }
  EXPECT_EQ(game->Text("Top HUD/multiplierText"), "x1");
}

TEST_F(BusinessRowTest, MilestonesFillTheDotsInRoundsAndDrawVisitors) {
  Start();
  for (const auto& [reached, dots, visitors] : {std::tuple{2, 2, 3}, {4, 4, 5}, {5, 0, 6}, {6, 1, 7}, {12, 2, 11}}) {
    SCOPED_TRACE(reached);
    ReachMilestones(reached);
    for (int i = 0; i < 150; ++i) cc().OnMilestoneCalculated.Invoke();
    EXPECT_EQ(CountShown(Row().statusMilestoneDotFillImages), dots);
    EXPECT_EQ(CountShown(Row().visitors), visitors);
  }

  cc().ClickHardReset();
  EXPECT_EQ(CountShown(Row().visitors), 0);
  EXPECT_TRUE(game->Shown("Business Widget 0/lockedUnlockedButton"));
}

TEST_F(BusinessRowTest, AVisitorWalksInAndAnswersOneTapAtATime) {
  Start();
  OpenZones(1);
  while (Row().visitors.empty()) cc().OnMilestoneCalculated.Invoke();
  Visitor& visitor = *Row().visitors.front();
  const auto x = [&] { return visitor.GetNode().WorldPosition().x; };
  EXPECT_TRUE(x() < -50 || x() > 800) << x();
  game->WaitUntil([&] { return x() > 100 && x() < 650; }, 120, "the visitor to walk in");

  game->Tap("Business Widget 0/Visitor0/triggerEmoteButton");
  EXPECT_TRUE(visitor.emoteGo->ActiveSelf());
  Shot("main_visitor");
  game->Wait(1);
  visitor.ClickShowHideEmote();
  game->Wait(1.3);
  EXPECT_FALSE(visitor.emoteGo->ActiveSelf());
  visitor.ClickShowHideEmote();
  EXPECT_TRUE(visitor.emoteGo->ActiveSelf());
}

TEST_F(BusinessRowTest, ACaretakerTakesOverFeedingAndItsSkillRunsAndRests) {
  Start();
  OpenZones(1);
  EXPECT_FALSE(game->Shown("Business Widget 0/caretakerCanBuy"));
  GiveMoney(World().GetGachaCost());
  EXPECT_TRUE(game->Shown("Business Widget 0/caretakerCanBuy"));

  const std::shared_ptr<VipData> caretaker = CommandVip::GachaVipRigged(cc(), RarityRank::Rare, false);
  Assign(caretaker, 1);
  game->Wait(0.1);
  EXPECT_TRUE(game->Shown("Business Widget 0/rareGraphic"));
  EXPECT_FALSE(game->Shown("Business Widget 0/feedButton") || game->Shown("Business Widget 0/caretakerHireButton"));

  game->Tap("Business Widget 0/caretakerBoostButton");
  EXPECT_FALSE(game->Shown("Business Widget 0/caretakerBoostButton"));
  EXPECT_TRUE(game->Shown("Business Widget 0/boostAura"));
  EXPECT_EQ(Row().boostAura->AnimationName(0), "rareBoost");
  EXPECT_EQ(Row().caretakerSliderImage->GetColor(), Row().activeColor);

  caretaker->timer = static_cast<float>(caretaker->buffDuration);
  game->Wait(0.1);
  EXPECT_FALSE(game->Shown("Business Widget 0/boostAura"));
  EXPECT_EQ(Row().caretakerSliderImage->GetColor(), Row().cooldownColor);

  cc().TriggerAddPermaSpeed(10);
  game->Wait(0.1);
  EXPECT_TRUE(game->Shown("Business Widget 0/statusTimerSliderAnimation"));
  EXPECT_FALSE(game->Shown("Business Widget 0/statusTimerText"));
  EXPECT_TRUE(game->Text("Business Widget 0/statusMoneyGeneratedText").ends_with("/sec"));
}

TEST_F(BusinessRowTest, ASpecialCaretakersFigureComesBackToItsRow) {
  Start();
  OpenZones(1);
  const BoosterType type = BoosterType::Caretaker1;
  CommandVip::BuyPremiumVip(cc(), type);
  Assign(World().vipList.getVipData_ByBooster(type), 1);
  const Node& place = *Row().caretakerFigure->legendaryGraphic;
  EXPECT_EQ(place.ChildCount(), 1);
  EXPECT_TRUE(game->Shown("Business Widget 0/caretakerRarityImage"));

  SpineHolder card(cc(), Node::Create("Card"));
  card.TakeOver(type);
  Row().UpdateCaretakerSpine();
  EXPECT_EQ(place.ChildCount(), 0);
  card.Return(type);
  EXPECT_EQ(place.ChildCount(), 1);

  Assign(CommandVip::GachaVipRigged(cc(), RarityRank::Epic, false), 1);
  EXPECT_FALSE(place.ActiveSelf());
  EXPECT_TRUE(game->Shown("Business Widget 0/epicGraphic"));
}

}  // namespace
}  // namespace fm
