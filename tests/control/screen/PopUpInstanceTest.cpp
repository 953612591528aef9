/*
 * Opens and closes two pop-ups in varied orders and reads back from the scene which nodes stand at
 * full size and where the dimmer sits among them. The fixture names the dimmer so that it can be
 * found, and makes both pop-ups as inactive children of the node that holds it, so one child list
 * gives the whole stacking order.
 */
#include "control/screen/PopUpInstance.h"

#include "control/commands/CommandTutorial.h"
#include "control/support/TestGame.h"
#include "engine/ui/Button.h"

namespace fm {
namespace {

class PopUpTest : public GameTest {
 protected:
  void SetUp() override {
    Start();
    Shown().Dimmer()->SetName("dimmer");
    a = Make("A");
    b = Make("B");
  }

  Node& Find(const char* name) { return *game.main->prefabLocationTransform->Find(name); }
  float DimmerAlpha() { return Find("dimmer").GetComponent<Image>()->GetColor().a; }

  // What shows once the animations are over, back to front.
  Texts Settled() {
    game.Wait(0.4f);
    Texts names;
    const Node& parent = *game.main->prefabLocationTransform;
    for (int i = 0; i < parent.ChildCount(); ++i) {
      const Node& node = parent.Child(i);
      // A node caught in mid-animation has another scale and drops out of the list.
      if (node.ActiveSelf() && node.LocalScale() == Vec2{1, 1}) names.push_back(node.Name());
    }
    return names;
  }

  PopUpInstance a;
  PopUpInstance b;

 private:
  PopUpInstance Make(const char* name) {
    Node& node = game.main->prefabLocationTransform->CreateChild(name);
    node.SetSizeDelta({200, 200});
    node.SetActive(false);
    return {Cc(), node, name};
  }
};

TEST_F(PopUpTest, TheDimmerStandsBehindTheTopOfTheStack) {
  b.Open();
  a.Open();
  EXPECT_EQ(Settled(), (Texts{"B", "dimmer", "A"}));
  EXPECT_FLOAT_EQ(DimmerAlpha(), 0.7f);

  b.Open();
  // Opening the one already on top adds no second entry, as the printed state shows.
  b.Open(true);
  EXPECT_EQ(Settled(), (Texts{"A", "dimmer", "B"}));
  EXPECT_EQ(CommandTutorial::CheatPopupState(Cc()), "0. A: True\n1. B: True\n");

  b.Close();
  EXPECT_EQ(Settled(), (Texts{"dimmer", "A"}));
  EXPECT_FLOAT_EQ(DimmerAlpha(), 0.7f);

  b.Open();
  a.Close();
  // A is already leaving, so this second Close must disturb neither B nor the dimmer.
  a.Close();
  EXPECT_EQ(Settled(), (Texts{"dimmer", "B"}));
  b.Close();
  EXPECT_EQ(Settled(), Texts{});
  EXPECT_TRUE(PopUpInstance::Stack().empty());
}

TEST_F(PopUpTest, OpeningCancelsAClosing) {
  int closed = 0;
  a.Open();
  Settled();
  a.Close([&] { ++closed; });
  EXPECT_FALSE(a.IsOpen());
  // Half of what Settled waits, so that the closing is still under way when A opens again.
  game.Wait(0.2f);
  a.Open();
  EXPECT_EQ(Settled(), (Texts{"dimmer", "A"}));
  EXPECT_EQ(closed, 0);

  a.Open();
  EXPECT_EQ(Find("A").LocalScale(), (Vec2{1, 1})) << "the one on top does not open again";

  // The callback reopens the very pop-up whose closing has just ended, and the reopening has to
  // win.
  a.Close([&] { a.Open(); });
  game.Wait(0.4f);
  EXPECT_EQ(Settled(), (Texts{"dimmer", "A"}));
}

TEST_F(PopUpTest, AClosingPopUpTakesNoSecondTap) {
  int taps = 0;
  Find("A").AddComponent<Button>().onClick.AddListener([&] {
    ++taps;
    a.Close();
  });
  for (const int expected : {1, 2}) {
    a.Open();
    Settled();
    game.Tap(Find("A"));
    // Lands while the first tap's Close is running, so each round adds one to taps, not two.
    game.Tap(Find("A"));
    EXPECT_EQ(taps, expected);
  }
}

}  // namespace
}  // namespace fm
