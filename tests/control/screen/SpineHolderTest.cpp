/*
 * Passes one shared figure between three holders and checks after each step whose node it hangs
 * under.
 */
#include "control/screen/SpineHolder.h"

#include "control/support/TestGame.h"

namespace fm {
namespace {

using SpineHolderTest = GameTest;
constexpr BoosterType kRanger = BoosterType::Caretaker1;

TEST_F(SpineHolderTest, TheFigureGoesBackToWhoeverHadItBefore) {
  Start();
  Node& figure = Node::Create("figure");
  SpineHolder::Init(kRanger, figure);
  int returns = 0;
  SpineHolder row(Cc(), Node::Create("row"), [&] { ++returns; });
  SpineHolder card(Cc(), Node::Create("card"));
  Node& popUpNode = Node::Create("pop-up");
  SpineHolder popUp(Cc(), popUpNode);
  const auto place = [&] { return figure.Parent()->Name(); };

  EXPECT_EQ(row.TakeOver(kRanger), &figure);
  card.TakeOver(kRanger);
  // A repeated plain take-over adds no claim: a single Return sends the figure back to row.
  card.TakeOver(kRanger);
  figure.SetLocalScale({2, 2});
  card.Return(kRanger);
  EXPECT_EQ(place(), "row");
  EXPECT_EQ(figure.LocalScale(), (Vec2{1, 1}));
  EXPECT_EQ(returns, 1);

  popUp.TakeOver(kRanger);
  card.TakeOver(kRanger);
  card.TakeOver(kRanger, true);
  card.Return(kRanger);
  EXPECT_EQ(place(), "card") << "a forced take-over has to be returned too";

  // With this node gone, card's last Return has to skip the pop-up and reach row.
  popUpNode.Destroy();
  game.Frames();
  card.Return(kRanger);
  EXPECT_EQ(place(), "row");
  row.Return(kRanger);
  EXPECT_EQ(place(), "row");
  EXPECT_EQ(returns, 2);

  // No figure was set for this type, so there is nothing to take and nothing to return.
  EXPECT_EQ(row.TakeOver(BoosterType::Caretaker2), nullptr);
  row.Return(BoosterType::Caretaker2);
}

}  // namespace
}  // namespace fm
