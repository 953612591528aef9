/*
 * Plays through the first world step by step and checks which tutorial points each step brings up,
 * and that none comes twice. The steps share one running game, so their order matters: each builds
 * on the money, zones and caretakers left by those before it.
 */
#include "control/commands/CommandTutorial.h"

#include "control/commands/CommandBusiness.h"
#include "control/commands/CommandFameItemPoint.h"
#include "control/commands/CommandVip.h"
#include "control/support/TestGame.h"

namespace fm {
namespace {

using TutorialTest = GameTest;
using Points = std::vector<int>;

TEST_F(TutorialTest, EachPointComesOnceWhenItIsDue) {
  for (int id = 5; id <= 10; ++id) Config().businessConfigs.push_back({1, id, id - 1, 1, 2, 1, 1});
  Start();
  const auto buy = [&](std::initializer_list<int> ids) {
    // Money is set directly, without a change event, and emptied afterwards, so leftovers cannot
    // make a money point due in a later step.
    World().currentMoney = 1e6;
    for (const int id : ids) CommandBusiness::ClickBuyBusiness(Cc(), id);
    World().currentMoney = 0;
  };
  const struct {
    Action play;
    Points shown;
  } steps[] = {
      {[&] {
         buy({1, 1});
       },
       {}},
      {[&] {
         buy({1, 1});
       },
       {1}},
      {[&] { Cc().TriggerMoneyChanged(999); }, {}},
      {[&] { Cc().TriggerMoneyChanged(1, true); }, {2}},
      {[&] { CommandVip::GachaVip(Cc(), 1, false); }, {3}},
      {[&] {
         buy({2, 3, 4, 5});
       },
       {}},
      {[&] {
         buy({6, 7});
       },
       {4}},
      {[&] {
         buy({8, 9, 10});
       },
       {9, 10}},
      {[&] { Cc().TriggerMoneyChanged(4e10); }, {}},
      {[&] { Cc().TriggerMoneyChanged(1e10); }, {5}},
      {[&] { CommandFameItemPoint::ClickPrestige(Cc()); }, {8, 6}},
      {[&] { Cc().TriggerMoneyChanged(1e16); }, {}},
      {[&] {
         SetLevel(1, 150);
         Cc().TriggerMoneyChanged(0);
       },
       {7}},
      {[&] { CommandTutorial::CheckTutorial(Cc(), TutorialPoint::Tutorials_Max); }, {}},
  };
  for (const auto& step : steps) {
    step.play();
    // The exchange empties the record, so each step is compared with its own points only.
    EXPECT_EQ(std::exchange(Shown().tutorials, {}), step.shown) << "step " << &step - steps;
  }
  EXPECT_THROW(CommandTutorial::CheckTutorial(Cc(), TutorialPoint{12}), std::out_of_range);
}

TEST_F(TutorialTest, OnlyTheFirstWorldHasOne) {
  Start();
  World().worldId = 2;
  // More than the amounts that bring points 2 and 5 in the first world.
  Cc().TriggerMoneyChanged(1e12);
  EXPECT_EQ(Shown().tutorials, Points{});
}

}  // namespace
}  // namespace fm
