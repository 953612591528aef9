/*
 * Works the debug panel as a user would, with taps, drags and typed keys on a test engine, and
 * reads the outcome from its texts and node positions. The fixture runs one frame before each
 * test, and its helpers open a tab or fill in a field. Further tests cover the frame-rate overlay,
 * the colour cycle and the log console, which need no open tab.
 */
#include "debug/kit/DebugPanel.h"

#include <gtest/gtest.h>

#include "debug/kit/DebugConsole.h"
#include "debug/kit/DebugControls.h"
#include "debug/kit/Profiler.h"
#include "debug/kit/Rainbow.h"
#include "debug/kit/RecentLog.h"
#include "engine/scene/Input.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "framework/support/TestFramework.h"

namespace fm {
namespace {

class DebugPanelTest : public testing::Test {
 protected:
  DebugPanelTest() { engine.Frames(); }

  void Open(int tab) {
    panel.Show(true);
    panel.GoToTab(tab);
  }

  void Type(const DebugInput& field, std::string_view text) {
    // The tap gives the field the focus, without which the typed text would not reach it.
    engine.Tap(field.input->GetNode());
    engine->GetInput().TypeText(text);
    engine->GetInput().PressKey(EditKey::Enter);
  }

  // Has to stay above panel: members are built in order, and the engine must exist before the
  // panel is asked for.
  TestFramework engine;
  DebugPanel& panel = DebugPanel::Instance();
};

TEST_F(DebugPanelTest, TapsLeadFromTheShowButtonThroughHomeAndRoundTheTabs) {
  int clicks = 0;
  std::vector<bool> shown;
  panel.SetShowCallback([&](bool val) { shown.push_back(val); });
  // A comes twice but makes one tab with two buttons. The tabs are then A, B and C, and stepping
  // on from C or back from A wraps round.
  for (const char* tab : {"A", "B", "A", "C"})
    panel.AddButton(
        "Count", [&] { ++clicks; }, tab);

  engine.Tap(panel.showButton->GetNode());
  EXPECT_EQ(panel.container->Size().y, 192);
  EXPECT_FALSE(panel.nextButton->GetNode().ActiveInHierarchy());
  engine.Tap(*panel.rect().Find("Button C"));
  EXPECT_EQ(panel.tabText->GetText(), "C");
  engine.Tap(panel.nextButton->GetNode());
  EXPECT_EQ(panel.tabText->GetText(), "A");

  // The second button of A, though it was added third. It lies 48 below the first.
  const Node& second = panel.Tabs()[0].uiList.at(1)->rect();
  EXPECT_EQ(second.AnchoredPosition(), (Vec2{0, -48}));
  engine.Tap(second);
  EXPECT_EQ(clicks, 1);

  engine.Tap(panel.previousButton->GetNode());
  EXPECT_EQ(panel.tabText->GetText(), "C");
  engine.Tap(panel.homeButton->GetNode());
  EXPECT_EQ(panel.tabText->GetText(), "Home");
  engine.Tap(panel.hideButton->GetNode());
  // Only showing and hiding are reported; moving between tabs is not.
  EXPECT_EQ(shown, (std::vector{true, false}));
}

TEST_F(DebugPanelTest, TheShowButtonFollowsADragButStaysOnScreen) {
  const Node& button = panel.showButton->GetNode();
  engine->GetInput().PointerDown(button.WorldRect().Center());
  // The pointer ends far left of the screen. The button's left edge stops at 0 while its height
  // follows to 300.
  engine->GetInput().PointerUp({-500, 300});
  EXPECT_NEAR(button.WorldRect().min.x, 0, 0.1);
  EXPECT_NEAR(button.WorldRect().Center().y, 300, 0.1);
  // A drag that ends on release must not count as a tap and open the panel.
  EXPECT_FALSE(panel.root->ActiveSelf());
}

TEST_F(DebugPanelTest, AnInspectorPollsOnlyWhileItShowsAndPushesLaterControlsDown) {
  int polls = 0;
  std::string status = "short";
  const auto poll = [&] {
    ++polls;
    return status;
  };
  const DebugInspector& inspector = *panel.AddInspector("Name", poll, "A");
  const DebugInspector& nameless = *panel.AddInspector("", poll, "A");
  const DebugButton& below = *panel.AddButton("Below", {}, "A");
  engine.Wait(1);
  Open(DebugPanel::kHome);
  engine.Wait(1);
  // Neither a hidden panel nor the home page polls.
  EXPECT_EQ(polls, 0);

  Open(0);
  engine.Wait(1);
  // One poll every 0.2 seconds. The inspector without a name stays blank.
  EXPECT_EQ(polls, 5);
  EXPECT_EQ(inspector.text->GetText(), "[Name]\nshort");
  EXPECT_EQ(nameless.text->GetText(), "");

  // 2000 lines of 9 letters with the breaks between them make 19999 characters, of which 11000 are
  // shown. The two-byte first letter tells a count of characters from one of bytes.
  status = Strings::Join(std::vector<std::string>(2000, "äbcdefghi"), "\n");
  engine.Wait(0.2f);
  EXPECT_EQ(Strings::Length(inspector.text->GetText()), 11000);
  EXPECT_FALSE(inspector.text->Layout().overflows);
  // The button has to move below the grown text, and the container has to grow enough to hold it.
  EXPECT_LE(below.rect().WorldRect().max.y, inspector.text->GetNode().WorldRect().min.y);
  EXPECT_GE(below.rect().WorldRect().min.y, panel.container->WorldRect().min.y);

  panel.EnableInspector(false);
  engine.Wait(1);
  // Five from the first second and one from the 0.2 seconds after it; a disabled inspector adds
  // none.
  EXPECT_EQ(polls, 6);
}

TEST_F(DebugPanelTest, ADropdownReportsItsClampedChoice) {
  int chosen = 99;
  const auto choose = [&](int index) { chosen = index; };
  DebugDropdown& dropdown = *panel.AddDropdown("Pick", choose, {"a", "b", "c"}, 7, "A");
  // Index 7 of three options is clamped to 2, and the choice is reported on creation.
  EXPECT_EQ(chosen, 2);
  dropdown.combobox->SetValue(1);
  EXPECT_EQ(chosen, 1);
  dropdown.UpdateOptions({});
  // With no options left the choice is -1, and it goes to 0 once there are options again.
  EXPECT_EQ(chosen, -1);
  dropdown.UpdateOptions({"x", "y"});
  EXPECT_EQ(chosen, 0);
  EXPECT_EQ(dropdown.combobox->label->GetText(), "x");
}

TEST_F(DebugPanelTest, InputsAndSlidersWriteAndReadTheirValues) {
  std::string text;
  std::vector<std::string> heard;
  const DebugInput& input = *panel.AddInput(
      "Count", [&] { return text; }, [&](const std::string& typed) { heard.push_back(text = typed); },
      InputType::Number, "A");
  float speed = 2.5f;
  const DebugSlider& slider = *panel.AddSlider(
      "Speed", [&] { return speed; }, [&](float value) { speed = value; }, 0, 10, "A");
  // 2.5 on a range from 0 to 10 is a quarter of the way.
  EXPECT_EQ(slider.slider->Value(), 0.25f);
  EXPECT_EQ(slider.text->GetText(), "Speed : 2.50");

  Open(0);
  Type(input, "-1x2");
  // The field drops the letter, so nothing has changed and no second value is heard.
  Type(input, "x");
  // A tap on the middle of the slider sets half of its range, which is 5.
  engine.Tap(slider.slider->GetNode());
  EXPECT_EQ(heard, std::vector<std::string>{"-12"});
  EXPECT_NEAR(speed, 5, 0.01);

  text = "7";
  speed = 0;
  // Values changed from outside show only after a refresh. Zero is printed without its leading
  // digit.
  panel.Refresh();
  EXPECT_EQ(input.input->GetText(), "7");
  EXPECT_EQ(slider.text->GetText(), "Speed : .00");
}

TEST_F(DebugPanelTest, TheOverlaySettlesOnTheFrameRate) {
  panel.SetVersion("2.1");
  // 200 frames of a sixtieth are over 3 seconds, time for the reading to settle at 16.7 ms.
  for (int i = 0; i < 200; ++i) engine->RunFrame(1 / 60.0f);
  EXPECT_EQ(panel.profiler->Text(), "\n\n\n\n\n\n\n\nVer 2.1 release\n16.7 ms (60 fps)");
  panel.ToggleVersion();
  EXPECT_EQ(panel.profiler->Text(), "");
}

TEST_F(DebugPanelTest, TheColoursCycle) {
  std::vector<Color> colours;
  for (int i = 0; i <= 60; ++i) colours.push_back(Rainbow::NextColor());
  EXPECT_EQ(colours[0], (Color{1, 1, 0.66f}));
  // Green falls by 0.034 a step, a tenth of the way from 1 to 0.66, so two steps give 0.932.
  EXPECT_NEAR(colours[2].g, 0.932, 1e-6);
  EXPECT_EQ(colours[10], (Color{0.66f, 1, 0.66f}));
  // This is why 61 colours are drawn: the last one shows that the cycle has come round.
  EXPECT_EQ(colours[60], colours[0]);
}

TEST_F(DebugPanelTest, TheConsoleFollowsTheNewestLinesUnlessScrolledBack) {
  // Limits what is printed; the warnings and the info line below must reach the console all the
  // same.
  SetPrintedLogLevel(LogLevel::Error);
  DebugConsole& console = DebugConsole::Create(std::make_shared<RecentLog>());
  for (int i = 0; i < 300; ++i) WriteLog(LogLevel::Warning, Format("line {0}", i));
  console.Show(true);
  engine.Frames();
  EXPECT_TRUE(console.text->PlainText().starts_with("line 100\n"));
  EXPECT_GT(console.scrollView->Offset(), 0);

  console.scrollView->ScrollTo(0);
  // Looks like a markup tag but has to come out as text. It stays hidden until the view is back at
  // its end.
  WriteLog(LogLevel::Info, "<size=900>");
  engine.Frames();
  EXPECT_TRUE(console.text->PlainText().ends_with("line 299"));
  console.scrollView->ScrollTo(console.scrollView->MaxOffset());
  engine.Frames();
  EXPECT_TRUE(console.text->PlainText().ends_with("size=900>"));

  console.scrollView->ScrollTo(0);
  engine.Tap(console.clearButton->GetNode());
  EXPECT_EQ(console.text->GetText(), "");
}

}  // namespace
}  // namespace fm
