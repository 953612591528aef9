// The menu in the real game, worked by taps.
#include <algorithm>
#include <set>

#include "control/Main.h"
#include "control/commands/CommandSaveLoad.h"
#include "debug/kit/DebugControls.h"
#include "debug/kit/DebugPanel.h"
#include "drive/VisibleNodes.h"
#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/text/Strings.h"
#include "engine/ui/Canvas.h"
#include "model/text/TextUtility.h"
#include "presentation/support/PlayTest.h"
#include "support/TestEngine.h"

namespace fm {
namespace {

// These end the game, or would with a real crash reporter.
const std::set<std::string> kFatalButtons = {"Button Delete And Quit", "Button Test Crash", "Button Test Exception"};
// Not one of the fatal set, as a test does press it, but skipped in the walk over all buttons
// because the rest of the walk needs the panel.
const std::string kHideButton = "Button Hide Debug Tools Until Restart";

// The helpers find a control by a name made of its kind and its label, so the button labelled "Buy
// VIP" is the node "Button Buy VIP". Tabs are opened by buttons of the same form.
class DebugMenuTest : public PlayTest {
 protected:
  static DebugPanel& Panel() { return DebugPanel::Instance(); }

  // Works from any state: the show button is tapped only while it is shown, and the home button
  // only when another page is open, since the tabs are chosen from the home page.
  void Open(const std::string& tab) {
    if (game->Shown("Debug Panel/showButton")) game->Tap("Debug Panel/showButton");
    if (!Panel().isHome()) game->Tap("Debug Panel/homeButton");
    Press(tab);
  }

  // Labels may hold a slash, which a path cannot.
  static Node& Control(const std::string& name) {
    const std::vector<Node*> shown = VisibleBelow(*Panel().container);
    const auto found = std::ranges::find(shown, name, &Node::Name);
    // A missing or hidden control ends the test with its name, rather than with a read past the
    // end of the list.
    if (found == shown.end()) throw DriveError("the tab has no " + name);
    return **found;
  }

  void Press(const std::string& label) { game->Tap(Control("Button " + label)); }
  void Type(const std::string& text, const std::string& label) { game->Type(text, "Debug Panel/Input " + label); }
  std::string Inspect(const std::string& label) { return game->Text("Debug Panel/Inspector " + label); }

  void Choose(const std::string& label, int index) {
    game->Tap("Dropdown " + label + "/combobox");
    // The open list is taken to be the canvas's last child, so nothing else may be added to the
    // canvas after the tap on the combobox. Choices count from 0.
    Node& list = DebugPanel::canvas().GetNode().Child(DebugPanel::canvas().GetNode().ChildCount() - 1);
    game->Tap(list.GetComponentInChildren<ScrollView>()->Content().Child(index));
  }

  // The stand-ins' dialogs and pages lie over the panel.
  void DismissStandIns() {
    for (const char* button : {"Sandbox Web View/closeButton", "Sandbox Dialog/confirmButton"}) {
      while (game->Shown(button)) game->Tap(button);
    }
  }

  // Answers how many there were. With a `number`, that goes into every input first.
  int PressEveryButtonOf(const DebugPanel::Tab& tab, const std::string& number = "") {
    int pressed = 0;
    Open(tab.name);
    // Inputs and buttons are taken in one pass, so a button works with the numbers of the inputs
    // that stand before it in the list.
    for (const Handle<DebugUI>& control : tab.uiList) {
      Node& node = control->rect();
      if (node.GetComponent<DebugInput>() && !number.empty()) game->Type(number, "Debug Panel/" + node.Name());
      if (!node.GetComponent<DebugButton>() || kFatalButtons.contains(node.Name()) || node.Name() == kHideButton) {
        continue;
      }
      SCOPED_TRACE(node.Name());
      game->Tap(node);
      DismissStandIns();
      ++pressed;
    }
    return pressed;
  }

  void ExpectTheSaveToLoad() {
    // Read before the restart, because afterwards World() answers for the loaded game.
    const int renovations = World().totalWorldRebirth;
    Restart();
    EXPECT_FALSE(game->GetEngine().Prefs().Get(CommandSaveLoad::kUnreadableKey));
    EXPECT_EQ(World().totalWorldRebirth, renovations);
    // Lets the loaded game run on, so that a save that loads but breaks the running game fails
    // here too.
    game->Wait(1);
  }

  std::string SandboxLog() const {
    // A missing log reads as empty text, so the checks on it fail instead of throwing.
    return Files::Read(dataFolder.Path() + "/sandbox/events.log", kReadBackBytes).value_or("");
  }
};

TEST_F(DebugMenuTest, EveryButtonCanBePressedAndEveryInspectorReads) {
  const std::string secret = "hunter2";
  options.settingsFile = dataFolder.Path() + "/settings.json";
  // All five keys get the same value, so one search of each label finds a leak of any of them.
  Files::Write(options.settingsFile, Strings::Replace(R"({"awsAccessKey": "$", "awsSecretKey": "$", "appsflyerKey": "$",
      "quorvaneAPIKey": "$", "productionSwrveAPIKey_Android": "$"})",
                                                      "$", secret));
  Start();

  int pressed = 0;
  for (const DebugPanel::Tab& tab : Panel().Tabs()) {
    SCOPED_TRACE(tab.name);
    pressed += PressEveryButtonOf(tab);
    game->Wait(0.2);
    for (const Node* node : VisibleBelow(DebugPanel::canvas().GetNode())) {
      Label* label = node->GetComponent<Label>();
      if (!label) continue;
      EXPECT_FALSE(label->Layout().overflows) << node->Path();
      EXPECT_FALSE(Strings::Contains(label->GetText(), secret)) << node->Path();
      // Only labels within an inspector are held to the bracket, as in "[Latest VIP] None yet";
      // for the others the first half is already true.
      EXPECT_TRUE(!node->GetComponentInParents<DebugInspector>() || label->GetText().starts_with("[")) << node->Path();
    }
  }
  EXPECT_EQ(Panel().Tabs().size(), 18 + 8);
  // A lower bound, so buttons may be added, while a walk that finds hardly any still fails.
  EXPECT_GT(pressed, 150);

  Open("CONSOLE & PANEL");
  game->Tap(Control(kHideButton));
  EXPECT_FALSE(game->Shown("Debug Canvas"));
  ExpectTheSaveToLoad();
}

// The numbers are passed as text because they are typed, and some do not fit in 32 bits.
class DebugNonsenseTest : public DebugMenuTest, public testing::WithParamInterface<const char*> {};

TEST_P(DebugNonsenseTest, NoNumberCrashesTheGameOrSpoilsTheSave) {
  Start();
  const auto hasInput = [](const DebugPanel::Tab& tab) {
    return tab.container->GetComponentInChildren<DebugInput>() != nullptr;
  };
  // The clock first, so that every other page meets it bent.
  Open("SAVE/LOAD");
  Type(GetParam(), "Cheat Add Seconds");
  for (const DebugPanel::Tab& tab : Panel().Tabs()) {
    if (hasInput(tab)) PressEveryButtonOf(tab, GetParam());
  }
  // Renovations have cleared the park meanwhile, and the save is to hold the extremes.
  Open("STATISTICS");
  Choose("Select Notation", static_cast<int>(TextUtility::illionsCache().size()) - 1);
  // Nothing is typed again here: the buttons work with whatever the inputs hold after the loop.
  for (const char* label : {"Cheat Increase All Business Level", "Cheat Unlock Manager All Business",
                            "Cheat Add Money By Input x  Notation", "Cheat Add FP By Input x Notation"}) {
    Press(label);
  }
  ExpectTheSaveToLoad();
}

// The ends of the signed 32-bit and 64-bit ranges.
INSTANTIATE_TEST_SUITE_P(Extremes, DebugNonsenseTest,
                         testing::Values("2147483647", "-2147483648", "9223372036854775807", "-9223372036854775808"));

TEST_F(DebugMenuTest, ButtonsUseWhatTheInputsAndDropdownsHold) {
  Start();
  PlayerData& player = cc().player;
  Open("STATISTICS");
  Choose("Select Notation", 2);
  Type("7", "Add Money");
  Press("Cheat Add Money By Input x  Notation");
  // Choice 2 multiplies by a million, so 7 becomes 7e6. The equality also needs the money to be
  // zero beforehand.
  EXPECT_EQ(World().currentMoney, 7e6);

  // Reset first, so that the 1000 below comes from this one press: the typed number is above the
  // 32-bit range, and only 1000 is added.
  Press("Cheat Reset Crystal to 0");
  Type("99999999999", "Crystal Number");
  Press("Cheat Add Crystal");
  EXPECT_EQ(player.currentCrystal, 1000);

  Open("VIP");
  // Business 5 yields no VIP yet and business 0 does, which shows that the button follows the
  // dropdown.
  Choose("Select Business", 5);
  Press("Buy VIP");
  EXPECT_EQ(Inspect("Latest VIP"), "[Latest VIP] None yet");
  Choose("Select Business", 0);
  Press("Buy VIP");
  EXPECT_TRUE(Inspect("Latest VIP").starts_with("[Latest VIP] " + World().vipList.owned.back()->name + "("));

  Open("BOOSTER ITEM");
  // The first press meets the inventory before anything is bought. After buying, one press uses up
  // one item: of 12 in the shop, 11 would be left.
  Press("Consume Inventory Item");
  Press("Cheat Buy All");
  Press("Consume Inventory Item");
  EXPECT_EQ(World().ownedBoosterItems.size(), World().boosterItemConfigsShop.size() - 1);

  Open("SAVE/LOAD");
  Type("3600", "Cheat Add Seconds");
  EXPECT_EQ(player.cheatAddTime, 3600);
  Open("FRENZY MODE");
  Press("Cheat Frenzy Available Remaining 10s");
  // The clock runs on between the press and the check, hence the tolerance of a second.
  EXPECT_NEAR(player.frenzyModeClaimDeadline - player.GetLocalServerTime(), 10, 1);
  // With 10 seconds left of 3600, the start lies about 3590 seconds in the past.
  EXPECT_EQ(player.frenzyModeClaimDeadline - player.frenzyModeClaimStartTime, 3600);
  Open("SAVE/LOAD");
  // A lone minus sign is no number yet, and must count as 0 rather than leave the 3600 in force.
  Type("-", "Cheat Add Seconds");
  EXPECT_EQ(player.cheatAddTime, 0);
}

TEST_F(DebugMenuTest, TheInspectorsOfALongRecordJoinUpToIt) {
  Start();
  Open("WORLD");
  std::string joined;
  for (int i = 1; i <= 5; ++i) {
    const std::string text =
        Control(Format("Inspector Server Config part {0}", i)).GetComponent<DebugUI>()->text->GetText();
    // Drops the title line of each part. Without a newline, npos + 1 wraps to 0 and the whole text
    // is kept.
    joined += text.substr(text.find('\n') + 1);
  }
  ASSERT_GT(joined.size(), 10000);
  // Both sides are parsed and written out again, so spacing does not matter. If the parts do not
  // join into valid JSON, an empty value is compared and the test fails without a crash.
  EXPECT_EQ(Json::Parse(joined).value_or(Json()).ToText(), Json::Parse(ToJson(*cc().main.gameConfig))->ToText());
}

TEST_F(DebugMenuTest, TestActionsReachTheServicesWithTheirSettings) {
  options.settingsFile = dataFolder.Path() + "/settings.json";
  Files::Write(options.settingsFile, R"({"debug": {"playerName": "A \"B\"", "videoUrlB": "videos/none"}})");
  Start();

  Open("NATIVE");
  for (const char* label : {"Sign In", "Write Platform Save", "Write Platform Save", "Load Platform Save"}) {
    // Dismissed before each press and not after it, so that the dialog of the last one, the load,
    // is still open to be read. Its val of 2 matches the two writes.
    DismissStandIns();
    Press(label);
  }
  EXPECT_EQ(game->Text("Sandbox Dialog/bodyText"), R"({"player":"A \"B\"","val":2})");
  DismissStandIns();

  Open("VIDEO");
  for (const char* ending : {"Skip", "Stop"}) {
    Press("Play Video A");
    EXPECT_TRUE(game->Shown("Video Canvas"));
    Press(ending);
    EXPECT_FALSE(game->Shown("Video Canvas"));
    DismissStandIns();
  }
  Press("Play Video B");
  EXPECT_FALSE(game->Shown("Video Canvas"));
  DismissStandIns();

  Open("SOCIAL");
  Press("Take Screenshot");
  // A PNG file starts with one byte before the letters "PNG". A missing file gives "one", cut from
  // "none", and fails.
  EXPECT_EQ(Files::Read(dataFolder.Path() + "/screenshot.png", kReadBackBytes).value_or("none").substr(1, 3), "PNG");

  Open("CONSOLE & PANEL");
  Press("Toggle Console");
  EXPECT_TRUE(Strings::Contains(game->Text("Debug Console/text"), "[Game"));
  Press("Toggle Console");
  EXPECT_FALSE(game->Shown("Debug Console"));
}

TEST_F(DebugMenuTest, TheMonkeyLeavesThePanelAlone) {
  Start();
  bool opened = false;
  // Once set, the flag stays set, so even a panel that opened and closed again is noticed.
  Panel().SetShowCallback([&](bool shown) { opened |= shown; });
  game->Monkey(60);
  EXPECT_FALSE(opened);
}

TEST_F(DebugMenuTest, TheFatalButtonsDoTheirWorkInAProcessOfTheirOwn) {
  // Runs in the child process, so only what it leaves in the data folder, the log and the save,
  // can be checked afterwards.
  const auto pressThem = [this] {
    Start();
    // Money is given and saved so that there is something to delete: had the save survived, the
    // last check would not find 0.
    GiveMoney(123);
    Open("ADS & TRACKING");
    Press("Test Exception");
    Press("Test Crash");
    Open("SAVE/LOAD");
    Press("Save Player State");
    Press("Delete And Quit");
    // Leaves at once, without destructors, and reports through the exit code whether the last
    // button stopped the game: 0 if it did.
    std::_Exit(game->IsRunning() ? 1 : 0);
  };
  EXPECT_EXIT(pressThem(), testing::ExitedWithCode(0), "");
  EXPECT_TRUE(Strings::Contains(SandboxLog(), "test exception"));
  EXPECT_TRUE(Strings::Contains(SandboxLog(), "test crash"));
  Start();
  EXPECT_EQ(cc().player.lifetimeMoney, 0);
}

}  // namespace
}  // namespace fm
