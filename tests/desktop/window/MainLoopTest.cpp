/*
 * Checks that the main loop carries window-system input through to the widgets. Each test works
 * out pointer positions from the scene's layout, hands them as a command line to an xdotool child
 * process, and runs the loop in the test's own thread until a quit is requested. Only then does it
 * inspect what the run left behind: recorded clicks, text, scroll offset, frame numbers or screen
 * size.
 */
#include "desktop/window/MainLoop.h"

#include <gtest/gtest.h>

#include "desktop/graphics/TtfFonts.h"
#include "desktop/support/ChildProcess.h"
#include "desktop/system/SleepWatch.h"
#include "desktop/system/SystemClock.h"
#include "desktop/window/Window.h"
#include "engine/core/Files.h"
#include "engine/resources/Template.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "support/TestEngine.h"

namespace fm {
namespace {

// The screen of every widget in a real window, under a real mouse and keyboard.
class MainLoopTest : public testing::Test {
 protected:
  MainLoopTest() {
    const std::string xml = *Files::Read(Files::PackagedAssets() + "/../tests/support/widgets.xml", kReadBackBytes);
    screen = Template::Parse(xml, "widgets.xml", engine.GetResources())->Instantiate(nullptr);
    for (const std::string name : {"okButton", "lastButton"}) {
      // The name is captured by copy because the loop variable is gone by the time a click
      // arrives.
      screen->Find(name)->GetComponent<Button>()->onClick.AddListener([this, name] { events.push_back(name); });
    }
  }

  // Called from the initialiser of engine, so it may use only members declared above engine: clock
  // and window.
  Platform WindowPlatform() {
    return {.clock = clock,
            .device = std::make_shared<FakeDevice>(),
            .graphics = window.GetGraphics(),
            .fonts = CreateTtfFonts()};
  }

  // Runs the loop while xdotool carries out the commands. An Escape follows them, and ends it.
  void Act(const std::string& commands) {
    // Splitting at spaces means no single argument may contain one. The search leaves the window
    // it found as %1 for the commands that follow.
    ChildProcess hands(Strings::Split("xdotool search --sync --name Widgets " + commands + " key Escape", ' '));
    MainLoop(engine, window, *clock, [this] { engine.RequestQuit(); }).Run();
    EXPECT_EQ(hands.Wait(), 0) << hands.Errors();
  }

  // World y grows upwards and window y downwards, hence the reversed subtraction: with the corner
  // at (-50, 640) and a centre at (100, 600), the pointer goes to 150 40. The position is fixed
  // when this is called, not when xdotool runs.
  std::string MoveTo(std::string_view name, float down = 0) {
    engine.GetScene().UpdateLayout();
    const Vec2 corner = engine.WindowToWorld({0, 0});
    const Vec2 centre = screen->Find(name)->WorldRect().Center();
    return Format("mousemove --window %1 {0:0} {1:0}", centre.x - corner.x, corner.y - centre.y + down);
  }

  VirtualDisplay display;
  // Wider than a phone, so that the screen does not start at the window's edge.
  Window window{"Widgets", PixelSize{500, 640}};
  std::shared_ptr<SleepWatch> clock = std::make_shared<SleepWatch>(std::make_shared<SystemClock>());
  Engine engine{WindowPlatform(), {Files::PackagedAssets()}};
  Handle<Node> screen;
  std::vector<std::string> events;
};

TEST_F(MainLoopTest, ClicksTypesAndScrolls) {
  ScrollView& list = *screen->Find("list")->GetComponent<ScrollView>();
  // Measures the button where it will be after scrolling, then returns to the top, so the wheel
  // clicks must bring it under that same point.
  list.ScrollIntoView(*screen->Find("lastButton"));
  const std::string toLastButton = MoveTo("lastButton");
  list.ScrollTo(0);

  // Button 3 must add no event, and button 5 is the wheel turning down. Of the keys, x must be
  // refused and BackSpace removes the 7, leaving 42.
  Act(Strings::Join({MoveTo("okButton"), "click 1 click 3", MoveTo("input"), "click 1 key --window 0 4 x 2 7 BackSpace",
                     "click --repeat 8 --delay 5 5", toLastButton, "click 1"},
                    " "));
  EXPECT_EQ(events, (std::vector<std::string>{"okButton", "lastButton"}));
  EXPECT_EQ(screen->Find("input")->GetComponent<InputField>()->GetText(), "42");
}

TEST_F(MainLoopTest, ADragFromAButtonScrollsWithoutClicking) {
  // A negative offset is upwards, so the pointer is released 60 pixels above where it was pressed.
  Act(Strings::Join({MoveTo("okButton"), "mousedown 1", MoveTo("okButton", -60), "mouseup 1"}, " "));
  EXPECT_GT(screen->Find("list")->GetComponent<ScrollView>()->Offset(), 100);
  EXPECT_TRUE(events.empty());
}

TEST_F(MainLoopTest, RunsNoFrameWhileMinimisedAndFollowsAResize) {
  struct Witness : Component {
    void OnPause(bool paused) override {
      // The sign tells a pause from a resume: pausing at frame 12 stores 12, and resuming with no
      // frame in between stores -12.
      frames.push_back(paused ? Engine::Get().FrameCount() : -Engine::Get().FrameCount());
    }
    std::vector<std::int64_t> frames;
  };
  const Witness& witness = screen->AddComponent<Witness>();
  Act(MoveTo("rich") + " windowunmap --sync %1 sleep 0.5 windowmap --sync %1 windowsize --sync %1 270 480");
  // Demands exactly one pause and one resume, and stops here otherwise, since the next line
  // indexes both.
  ASSERT_EQ(witness.frames.size(), 2u);
  EXPECT_EQ(witness.frames[1], -witness.frames[0]);
  engine.Draw();
  EXPECT_EQ(engine.ScreenSize(), (Vec2{270, 480}));
}

}  // namespace
}  // namespace fm
