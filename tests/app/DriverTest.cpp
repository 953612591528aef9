/*
 * Runs short scripts through a Driver and checks what they print, which buttons were clicked, and
 * how the clock and the frame count moved. The fixture lays its own screen over the game, and
 * Listen makes the buttons on it report to clicks, so a test can compare the taps with what was
 * hit. A fixed seed, a fixed start time and a temporary folder let the tests start alike.
 */
#include "drive/Driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "drive/Script.h"
#include "engine/resources/Template.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "support/TestEngine.h"

namespace fm {
namespace {

// Siblings 0 to 3 of the list are plain, hidden, not interactable and plain. The visible ones are
// 200 + 400 + 200 = 800 high in a box of 300, so the list can scroll. The lid is larger than the
// buried button and sits at the same place, so it covers it.
constexpr const char* kScreen = R"(
<canvas name="Test Screen" order="30000">
  <node anchor="fill" blocks="true"/>
  <label name="money" alias="cash purse" anchor="top" width="700" height="100" text="&lt;size=80%>$4&lt;/size>\nmillion"/>
  <label name="cramped" anchor="top" y="-100" width="20" height="20" text="far too long for its box"/>
  <scroll name="list" y="200" width="400" height="300">
    <column anchor="fill-top" fit="height">
      <button name="row" width="400" height="200"><label name="caption" anchor="fill" text="first"/></button>
      <button name="row" width="400" height="200" active="false"/>
      <button name="row" width="400" height="400" interactable="false"/>
      <button name="row" width="400" height="200"><label name="caption" anchor="fill" text="last"/></button>
    </column>
  </scroll>
  <input name="field" alias="box" y="-50" width="300" height="80"><label anchor="fill"/></input>
  <button name="buried" y="-200" width="100" height="100"/>
  <node name="lid" y="-200" width="120" height="120" blocks="true"/>
</canvas>)";

// Plays on a screen of its own, laid over whatever the game shows.
class DriverTest : public testing::Test {
 protected:
  DriverTest() {
    Node& screen = Template::Parse(kScreen, "screen.xml", driver.GetEngine().GetResources())->Instantiate(nullptr);
    Listen(screen);
  }

  // Names a click after the node and its place among all siblings, hidden ones included, since
  // four buttons share the name row.
  void Listen(Node& node) {
    if (Button* button = node.GetComponent<Button>()) {
      const std::string name = Format("{0}{1}", node.Name(), node.SiblingIndex());
      button->onClick.AddListener([this, name] { clicks.push_back(name); });
    }
    for (int i = 0; i < node.ChildCount(); ++i) Listen(node.Child(i));
  }

  // What the script printed, its errors included.
  std::string Run(const std::string& text) {
    std::istringstream script(text);
    std::ostringstream output;
    RunScript(driver, script, output, output);
    return output.str();
  }

  TempFolder folder;
  Driver driver{{.dataDir = folder.Path(), .seed = 1}, TestEngine::kStartTime};
  std::vector<std::string> clicks;
};

TEST_F(DriverTest, ReadsTapsDragsAndTypes) {
  EXPECT_EQ(Run(R"(
    # Paths skip levels and hidden nodes.
    text Test Screen/money
    shown Test Screen/purse
    text Test Screen/row[2]
    shown Test Screen/row[3]
    shown list/caption[1]
    tap list/row[2]
    tap list/caption
    type otter Test Screen/field
    text Test Screen/field/box
    drag 0 -100 Test Screen/list)"),
            "$4 million\nyes\nlast\nno\nyes\notter\n");
  // The script counts visible rows only, the click names count all siblings: row[2] is the third
  // visible row, hence row3. Tapping a caption clicks the button that holds it, hence row0.
  EXPECT_EQ(clicks, (std::vector<std::string>{"row3", "row0"}));
  EXPECT_GT(driver.Require("Test Screen/list").GetComponent<ScrollView>()->Offset(), 50);

  const std::string tree = Run("tree");
  EXPECT_TRUE(Strings::Contains(tree, "\n  money (25,0 700x100) \"$4 million\"\n")) << tree;
  EXPECT_TRUE(Strings::Contains(tree, "\"far too long for its box\" OVERFLOWS\n")) << tree;
}

TEST_F(DriverTest, StopsAtAFailureAndSaysWhy) {
  const std::pair<std::string, std::string> kCases[] = {
      {"tap buried", "Test Screen/buried is covered by Test Screen/lid"},
      {"tap list/row[1]", "is not interactable"},
      {"tap Test Screen/money", "is covered by"},
      {"tap list/nothing", "list/nothing is hidden, or does not exist"},
      {"type x buried", "buried is not an input field"},
      {"wait soon", "\"soon\" is not a number"},
      {"drag 1 2", "usage: drag DX DY PATH"},
      {"kill all", "usage: kill"},
      {"shot /dev/null/a.png", "cannot be written"},
      {"dance", "there is no command \"dance\""},
  };
  for (const auto& [command, reason] : kCases) {
    const std::string printed = Run("\n" + command + "\ntap list/row");
    EXPECT_TRUE(printed.starts_with("line 2: ") && Strings::Contains(printed, reason)) << command << ": " << printed;
  }
  EXPECT_EQ(Run("pause\ntap list/row"), "line 2: the game is paused\n");
  EXPECT_TRUE(clicks.empty());
}

TEST_F(DriverTest, MovesTheClockExactlyAndRunsNoFrameWhilePaused) {
  EXPECT_EQ(Run("wait 3\naway 1000\npause\nwait 50"), "");
  // 3 + 1000 + 50 seconds and one more frame of 0.02 make 1053.02. The wait of 3 takes 150 such
  // frames and the extra one makes 151, so the paused 50 seconds add time but no frames.
  EXPECT_DOUBLE_EQ(driver.GetClock().now, TestEngine::kStartTime + 1053.02);
  EXPECT_EQ(driver.GetEngine().FrameCount(), 151);
}

TEST_F(DriverTest, TheMonkeyTapsWhatItCanReach) {
  driver.Monkey(40);
  // Sets are compared, as the order and number of taps do not matter: both plain rows must be hit,
  // and neither the locked row nor the buried button.
  EXPECT_EQ(std::set(clicks.begin(), clicks.end()), (std::set<std::string>{"row0", "row3"}));
}

TEST_F(DriverTest, TheMonkeyNeverConfirmsQuitting) {
  driver.Ready();
  Node& popUp = InstantiateTemplate("prefabs/ExitGamePopUp", &driver.Require("Test Screen"));
  for (const std::string name : {"yesButton", "cancelButton"}) {
    Event<>& onClick = popUp.Find(name)->GetComponent<Button>()->onClick;
    onClick.RemoveAllListeners();
    onClick.AddListener([this, name] { clicks.push_back(name); });
  }
  popUp.SetActive(true);
  driver.Monkey(30);
  // Shows that the monkey reached the pop-up, without which the zero below would mean little.
  EXPECT_GT(std::ranges::count(clicks, "cancelButton"), 0);
  EXPECT_EQ(std::ranges::count(clicks, "yesButton"), 0);
}

TEST_F(DriverTest, OnlyQuittingSendsTheQuitNotice) {
  struct Saver : Component {
    void OnQuit() override {
      Engine::Get().Prefs().SetInt("quits", Engine::Get().Prefs().GetInt("quits") + 1);
      Engine::Get().Prefs().Flush();
    }
  };
  driver.Kill();
  // The stored count goes 1, 1, 2: the run that merely ends must not call OnQuit. The runs share
  // one folder, so the count carries over from each to the next.
  for (const bool quits : {true, false, true}) {
    Driver run({.dataDir = folder.Path()}, TestEngine::kStartTime);
    Node::Create("saver").AddComponent<Saver>();
    if (quits) run.GetEngine().RequestQuit();
    run.Wait(1);
    EXPECT_EQ(run.IsRunning(), !quits);
  }
  EXPECT_EQ(Driver({.dataDir = folder.Path()}, TestEngine::kStartTime).GetEngine().Prefs().GetInt("quits"), 2);
}

}  // namespace
}  // namespace fm
