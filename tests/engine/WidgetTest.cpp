/*
 * Drives the widgets of a running engine as a player would, with taps, drags, the wheel and keys,
 * and checks clicks, values, layout and what is drawn. Make builds a tree and runs frames so that
 * it is laid out, and Get and CountClicks then find widgets in it by name, so Make has to come
 * first. Screen positions are worked out for 750 by 1334 with y pointing up.
 */
#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "support/TestEngine.h"

namespace fm {
namespace {

class WidgetTest : public testing::Test {
 protected:
  // Keeps the new tree in root, where Get, CountClicks and the tests look names up.
  Node& Make(std::string_view xml) {
    root = Template::Parse(xml, "widgets.xml", engine->GetResources())->Instantiate(nullptr);
    engine.Frames();
    return *root;
  }
  void MakeEveryWidget() {
    Make(Files::Read(Files::PackagedAssets() + "/../tests/support/widgets.xml", kReadBackBytes).value());
  }

  template <class T>
  T& Get(std::string_view name) {
    return *root->Find(name)->GetComponent<T>();
  }
  void CountClicks(std::string_view name) {
    // The counted buttons share one total, so a test reads it after each step to tell which tap
    // got through.
    Get<Button>(name).onClick.AddListener([this] { ++clicks; });
  }

  TestEngine engine;
  Handle<Node> root;
  int clicks = 0;
};

TEST_F(WidgetTest, AClickNeedsAnEnabledButtonThatIsNeitherClippedNorCovered) {
  MakeEveryWidget();
  for (const char* name : {"okButton", "offButton", "lastButton"}) CountClicks(name);
  // One button is disabled and the other lies outside the visible part of the list, so neither tap
  // counts.
  engine.Tap(*root->Find("offButton"));
  engine.Tap(*root->Find("lastButton"));
  EXPECT_EQ(clicks, 0);
  engine.Tap(*root->Find("okButton"));
  Get<ScrollView>("list").ScrollIntoView(*root->Find("lastButton"));
  engine.Tap(*root->Find("lastButton"));
  EXPECT_EQ(clicks, 2);

  // The cover has the higher sorting order and blocks the pointer, so it takes the tap meant for
  // the button. With order -1 it lies behind, and the same tap gets through.
  Canvas& cover = Canvas::Create("cover", 1);
  cover.GetNode().blocksPointer = true;
  engine.Tap(*root->Find("lastButton"));
  EXPECT_EQ(clicks, 2);
  cover.sortingOrder = -1;
  engine.Tap(*root->Find("lastButton"));
  EXPECT_EQ(clicks, 3);
}

TEST_F(WidgetTest, ADragFromAButtonScrollsWithoutClickingAndGlidesOn) {
  MakeEveryWidget();
  CountClicks("okButton");
  Input& input = engine->GetInput();
  ScrollView& list = Get<ScrollView>("list");
  const Vec2 start = root->Find("okButton")->WorldRect().Center();
  input.PointerDown(start);
  // The pressed picture shows at once, before a frame has run.
  EXPECT_EQ(Get<Image>("okButton").ShownSprite()->Name(), "button_green_pressed");
  // Frames run between the moves, so the drag takes time and leaves the list with a speed to glide
  // on with after the release.
  for (const float y : {10.0f, 20.0f, 30.0f}) {
    input.PointerMove(start + Vec2{0, y});
    engine.Frames();
  }
  input.PointerUp(start + Vec2{0, 30});
  EXPECT_NEAR(list.Offset(), 30, 0.01);
  EXPECT_EQ(Get<Image>("okButton").ShownSprite()->Name(), "button_green");
  engine.Wait(2);
  EXPECT_GT(list.Offset(), 60);
  EXPECT_EQ(clicks, 0);

  // The wheel asks for more than is left, and the list stops at its end.
  input.Wheel(start, -100);
  EXPECT_NEAR(list.Offset(), list.MaxOffset(), 0.01);
}

TEST_F(WidgetTest, FieldsSlidersAndDropdownsTakeInput) {
  MakeEveryWidget();
  std::string entered;
  Get<InputField>("input").onEndEdit.AddListener([&](const std::string& text) { entered = text; });
  engine.Tap(*root->Find("input"));
  // The field refuses the x and the second point, which leaves -1.509, and Backspace takes the 9.
  // The edit ends when the tap on the slider takes the focus away.
  engine->GetInput().TypeText("-1x.5.09");
  engine->GetInput().PressKey(EditKey::Backspace);
  engine.Tap(*root->Find("slider"));
  EXPECT_EQ(entered, "-1.50");
  EXPECT_NEAR(Get<Slider>("slider").Value(), 0.5, 0.001);
  // A tap in the middle would set 0.5, so 0.6 shows that the progress bar takes no input.
  engine.Tap(*root->Find("progress"));
  EXPECT_FLOAT_EQ(Get<Slider>("progress").Value(), 0.6f);

  Dropdown& dropdown = Get<Dropdown>("dropdown");
  dropdown.AddOptions({"duck", "fox", "owl"});
  engine.Tap(dropdown.GetNode());
  // The list has one child for each option, in order, so index 2 is owl.
  engine.Tap(root->Find("DropdownList")->GetComponentInChildren<ScrollView>()->Content().Child(2));
  EXPECT_EQ(dropdown.label->GetText(), "owl");
  EXPECT_EQ(root->Find("DropdownList"), nullptr);
}

TEST_F(WidgetTest, LayoutsFollowTheirContent) {
  Make(R"(<canvas><column name="column" anchor="top-left" width="300" fit="height" gap="10" padding="5">
    <row name="row" anchor="fill-top" height="40" gap="10">
      <label name="word" fit="width" size="20" text="abc" height="40"/><node name="rest" grow="true" height="20"/>
    </row>
    <grid anchor="fill-top" fit="height" columns="2" cell="100 50" gap="10"><node name="first"/><node/><node name="third"/></grid>
  </column></canvas>)");
  // Padding 5, a word 30 wide and a gap of 10 put rest at x 45, and it grows to 295; its 20 units
  // are centred in the row's 40. The grid centres 210 of cells in 290, so third also starts at 45,
  // in the second line of cells. The column is 5 + 40 + 10 + 110 + 5 = 170 high.
  EXPECT_EQ(root->Find("rest")->WorldRect(), (Rect{{45, 1299}, {295, 1319}}));
  EXPECT_EQ(root->Find("third")->WorldRect(), (Rect{{45, 1169}, {145, 1219}}));
  EXPECT_EQ(root->Find("column")->Size().y, 170);

  Get<Label>("word").SetText("abcdef");
  root->Find("first")->SetActive(false);
  engine.Frames();
  // The word is now 60 wide, which leaves 290 - 60 - 10 = 220. Without first, the two remaining
  // cells fit one line, and the column shrinks by a cell and a gap, 60.
  EXPECT_EQ(root->Find("rest")->Size().x, 220);
  EXPECT_EQ(root->Find("column")->Size().y, 110);
}

TEST_F(WidgetTest, WhatIsOutOfViewIsNotDrawn) {
  Make(R"(<canvas><image color="red" x="900" width="10" height="10"/>
    <scroll width="100" height="100"><column name="content" anchor="fill-top" fit="height"/></scroll></canvas>)");
  const TemplatePtr row =
      Template::Parse(R"(<image color="red" width="100" height="40"/>)", "row.xml", engine->GetResources());
  for (int i = 0; i < 200; ++i) row->Instantiate(root->Find("content"));
  const DrawList& list = engine->BuildDrawList();
  // Of 200 rows, the 100 units of the scroll view show two whole ones and half of a third. The
  // picture at x 900 lies off the screen.
  ASSERT_EQ(list.quads.size(), 3u);
  EXPECT_EQ(list.quads[2].clip, (Rect{{325, 617}, {425, 717}}));

  Canvas& cover = Canvas::Create("cover", 1);
  // An opaque canvas in front hides all that is behind it, so nothing is drawn; sorted behind, it
  // hides nothing.
  cover.opaque = true;
  EXPECT_TRUE(engine->BuildDrawList().quads.empty());
  cover.sortingOrder = -1;
  EXPECT_EQ(engine->BuildDrawList().quads.size(), 3u);
}

TEST_F(WidgetTest, ALabelDrawsTheGlyphsOfItsNewText) {
  constexpr std::string_view kLabel = R"(<label size="20" width="200" height="40"/>)";
  Make(R"(<canvas/>)");
  Label& label = *Template::Parse(kLabel, "label.xml", engine->GetResources())->Instantiate(root).GetComponent<Label>();
  label.SetText("ab");
  // Drawn once with the old text, the label has already looked up its glyphs when the text changes
  // to the same letters in another order.
  engine->BuildDrawList();
  label.SetText("ba");
  engine.Frames();
  // One made now has looked up nothing before.
  Template::Parse(kLabel, "label.xml", engine->GetResources())->Instantiate(root).GetComponent<Label>()->SetText("ba");
  const DrawList& list = engine->BuildDrawList();
  // Quads 0 and 1 belong to the changed label, 2 and 3 to the new one, and the pairs must match.
  // The last check makes sure that a and b differ in the texture, without which a stale order
  // would pass.
  ASSERT_EQ(list.quads.size(), 4u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(list.quads[i].texture, list.quads[i + 2].texture);
    EXPECT_EQ(list.quads[i].source, list.quads[i + 2].source);
  }
  EXPECT_NE(list.quads[0].source, list.quads[1].source);
}

}  // namespace
}  // namespace fm
