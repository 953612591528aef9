/*
 * Checks that the view setters write only when something changes and report it, and that a tall
 * screen moves the content inwards. Make puts each component on a node of its own under one
 * canvas.
 */
#include "model/util/ViewUtility.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "support/TestEngine.h"

namespace fm {
namespace {

using namespace ViewUtility;

class ViewUtilityTest : public testing::Test {
 protected:
  template <class T>
  T& Make() {
    return canvas.GetNode().CreateChild("element").AddComponent<T>();
  }

  TestEngine engine;
  // Members are constructed in order, so the engine above already exists when the canvas is
  // created.
  Canvas& canvas = Canvas::Create("canvas", 0);
};

TEST_F(ViewUtilityTest, SettersAnswerWhetherTheyWrote) {
  Label& label = Make<Label>();
  Button& button = Make<Button>();
  Slider& slider = Make<Slider>();
  // The second round repeats the same calls, which must now answer false.
  for (const bool first : {true, false}) {
    EXPECT_EQ(SetText(label, "Feed"), first);
    EXPECT_EQ(ActiveState(label, false), first);
    EXPECT_EQ(SetInteract(button, false), first);
    EXPECT_EQ(SetSliderAndMax(slider, 5, 10), first);
  }
  // A new maximum alone counts as a change: 5 of 20 is 0.25.
  EXPECT_TRUE(SetSliderAndMax(slider, 5, 20));
  EXPECT_EQ(slider.Fraction(), 0.25f);
}

TEST_F(ViewUtilityTest, ClockTextsAreWrittenOnlyForNewSeconds) {
  Label& label = Make<Label>();
  // -1 equals no second shown here, so the first call writes. 307 is 5 * 60 + 7.
  std::int64_t cache = -1;
  EXPECT_TRUE(DigitalClockText(label, "Ends in {0}", cache, 307));
  EXPECT_EQ(label.GetText(), "Ends in 05:07");

  label.SetText("other");
  // The cached second decides, not the label's text or the format: 307 is already stored, so the
  // label keeps its other text.
  EXPECT_FALSE(DurationText(label, cache, 307));
  EXPECT_EQ(label.GetText(), "other");
  EXPECT_TRUE(DurationText(label, cache, 306));
  EXPECT_EQ(label.GetText(), " 5m 6s");
}

TEST_F(ViewUtilityTest, ATallScreenKeepsItsContentClearOfBothEnds) {
  Node& content = canvas.GetNode().CreateChild("content");
  canvas.SetMatchWidthOrHeight(1);
  SetForIphoneX(canvas.GetNode());
  EXPECT_EQ(canvas.MatchWidthOrHeight(), 0);
  EXPECT_EQ(content.OffsetMin(), (Vec2{0, 30}));
  EXPECT_EQ(content.OffsetMax(), (Vec2{0, -70}));
}

}  // namespace
}  // namespace fm
