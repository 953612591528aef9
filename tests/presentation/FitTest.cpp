// Every page, pop-up, consent panel and notice of the game, opened on the phone shapes from 9:16 to 9:21 and in a
// window wider than the game: no frame may leave the screen or cover another that it does not belong to, and no text
// may leave its box.
#include <filesystem>
#include <ostream>

#include "control/Main.h"
#include "control/commands/CommandFameItemPoint.h"
#include "control/commands/CommandPackage.h"
#include "control/commands/CommandVip.h"
#include "drive/LabelFaults.h"
#include "drive/VisibleNodes.h"
#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "framework/KEP.h"
#include "framework/consent/GDPRManager.h"
#include "framework/consent/GDPRPrefab.h"
#include "framework/save/SaveDataManager.h"
#include "presentation/SpawnManager.h"
#include "presentation/bonus/FrenzyLateNotifPopUp.h"
#include "presentation/caretakers/SellCaretakerPopup.h"
#include "presentation/fame/ChooseFameItemPopup.h"
#include "presentation/frame/ConnectCanvas.h"
#include "presentation/support/PlayTest.h"
#include "services/hub/GameSupport.h"
#include "services/store/IAPHandler.h"

namespace fm {

// Found beside the size's type, for the names of the test's cases.
void PrintTo(const PixelSize& size, std::ostream* out) {
  *out << size.width << "x" << size.height;
}

namespace {

// The sprites of the frames that the pop-ups, pages and bars share.
constexpr std::string_view kFrames[] = {"panel", "banner", "bar_top", "bar_bottom"};

// The search begins at the parent, so the node that carries the ScrollView is not itself in the
// list, and its own frame is still checked.
bool InList(const Node& node) {
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    if (above->GetComponent<ScrollView>()) return true;
  }
  return false;
}

// A line for each visible frame that reaches past an edge of the screen. The rows of a list may scroll away.
std::vector<std::string> FramesOffScreen() {
  Engine& engine = Engine::Get();
  // The rectangles are read between frames, so the layout is first brought up to date with what
  // was just opened.
  engine.GetScene().UpdateLayout();
  const Vec2 screen = engine.ScreenSize();
  // The screen's top left corner: a window wider than the game has bars beside it.
  const Vec2 corner{0, screen.y};
  constexpr float kRounding = 0.5f;
  std::vector<std::string> faults;
  for (const Node* node : VisibleBelow(engine.GetScene().Root())) {
    const Image* image = node->GetComponent<Image>();
    if (!image || !image->ShownSprite() || IsDebugTool(node) || InList(*node)) continue;
    // Only the shared frames are measured; an image with another sprite may reach past the edge
    // without being reported.
    if (std::ranges::find(kFrames, image->ShownSprite()->Name()) == std::end(kFrames)) continue;
    const Rect rect = node->WorldRect();
    // World y grows upwards, while the faults are given from the top left corner downwards. On a
    // screen of 540x960, a frame from y 900 to 950 has its top at 960 - 950 = 10 and its bottom at
    // 960 - 900 = 60.
    const float left = rect.min.x - corner.x;
    const float right = rect.max.x - corner.x;
    const float top = corner.y - rect.max.y;
    const float bottom = corner.y - rect.min.y;
    // With a width of 540, a right edge at 540.4 passes and one at 540.6 is reported.
    if (left < -kRounding || top < -kRounding || right > screen.x + kRounding || bottom > screen.y + kRounding) {
      faults.push_back(Format("{0} runs from ({1},{2}) to ({3},{4})", node->Path(), left, top, right, bottom));
    }
  }
  return faults;
}

// Tells whether the first node is an ancestor of the second, at any depth. A node does not hold
// itself, and the order of the arguments matters, so FramesOverlapping asks both ways.
bool Holds(const Node& node, const Node& below) {
  for (const Node* up = below.Parent(); up; up = up->Parent()) {
    if (up == &node) return true;
  }
  return false;
}

// The canvases that are drawn, back to front: those behind an opaque one are not.
std::vector<const Node*> DrawnCanvases() {
  std::vector<const Node*> canvases;
  const Node& root = Engine::Get().GetScene().Root();
  // Only direct children of the root are looked at; a canvas deeper down is drawn as part of the
  // one that holds it.
  for (int i = 0; i < root.ChildCount(); ++i) {
    const Node& node = root.Child(i);
    if (node.ActiveSelf() && node.GetComponent<Canvas>() && !IsDebugTool(&node)) canvases.push_back(&node);
  }
  const auto order = [](const Node* node) { return node->GetComponent<Canvas>()->sortingOrder; };
  // Stable, so canvases of equal sortingOrder keep the order that they have in the scene.
  std::ranges::stable_sort(canvases, {}, order);
  // Searched from the back of the list, that is from the front of the picture, to find the topmost
  // opaque canvas.
  const auto opaque = std::ranges::find_if(canvases.rbegin(), canvases.rend(),
                                           [](const Node* node) { return node->GetComponent<Canvas>()->opaque; });
  // The base of a reverse iterator points one past its element, so base() - 1 is the opaque
  // canvas, which stays. Of A, B and C with B opaque, A is erased and B and C are left. With no
  // opaque canvas nothing is erased.
  if (opaque != canvases.rend()) canvases.erase(canvases.begin(), opaque.base() - 1);
  return canvases;
}

// A line for each two frames of pop-ups that overlap where neither holds the other. A node that takes the pointer from
// its whole canvas starts a layer, laid on purpose over what was drawn before, and only the frames of one layer are
// compared; but the logo is meant to be read through a dimmed layer, so nothing drawn after it may cover it. The bars
// along the screen's edges are left out, as pages are laid over them.
std::vector<std::string> FramesOverlapping() {
  Engine::Get().GetScene().UpdateLayout();
  struct Frame {
    const Node* node;
    int layer;
    bool logo;
  };
  std::vector<Frame> frames;
  // The count runs on from one canvas to the next, so a canvas that starts no layer of its own is
  // compared with the frames drawn before it.
  int layer = 0;
  for (const Node* canvas : DrawnCanvases()) {
    // Drawn in by 1 on each side, so that a node that falls short of the canvas by a rounding
    // error still counts as covering it.
    const Rect whole = canvas->WorldRect().Grown(-1);
    const auto take = [&](const Node& node) {
      const Rect rect = node.WorldRect();
      if (node.blocksPointer && rect.min.x <= whole.min.x && rect.min.y <= whole.min.y && rect.max.x >= whole.max.x &&
          rect.max.y >= whole.max.y) {
        // This comes before the image is looked at, for two reasons: a node without a sprite can
        // start a layer as well, and a frame that takes the pointer itself belongs to the layer
        // that it starts.
        ++layer;
      }
      const Image* image = node.GetComponent<Image>();
      if (!image || !image->ShownSprite() || InList(node)) return;
      const std::string& name = image->ShownSprite()->Name();
      // The two bars of kFrames are missing here, and the logo is added.
      if (name == "panel" || name == "banner" || name == "logo") frames.push_back({&node, layer, name == "logo"});
    };
    // The canvas goes first, since it may take the pointer itself and so start the layer of all
    // that lies in it.
    take(*canvas);
    for (const Node* node : VisibleBelow(*canvas)) take(*node);
  }
  std::vector<std::string> faults;
  // The frames are in drawing order, so of each pair the later one lies on top.
  for (auto below = frames.begin(); below != frames.end(); ++below) {
    for (auto above = below + 1; above != frames.end(); ++above) {
      // A panel of layer 1 and one of layer 2 are passed over, but a logo of layer 1 is compared
      // with a banner of layer 2. A logo that is itself the upper one gets no such exception.
      if (above->layer != below->layer && !below->logo) continue;
      if (Holds(*below->node, *above->node) || Holds(*above->node, *below->node)) continue;
      const Vec2 both = below->node->WorldRect().Intersection(above->node->WorldRect()).Size();
      // Both sides must exceed half a unit, so frames that only touch pass: an overlap of 300 x
      // 0.4 is no fault.
      if (both.x > 0.5f && both.y > 0.5f) {
        faults.push_back(
            Format("{0} covers {1} by {2} x {3}", above->node->Path(), below->node->Path(), both.x, both.y));
      }
    }
  }
  return faults;
}

// Opens every screen at one window size, which is the test's parameter. Rows lists the screens,
// StartAs brings the game to the state that a row needs, and Check opens one screen and measures
// it.
class FitTest : public PlayTest, public testing::WithParamInterface<PixelSize> {
 protected:
  // How the game is started before a row opens its screen.
  enum class Boot { Ready, DamagedConsent, DamagedSave, StrayFiles, DamagedSaveAndStrayFiles };

  // One screen to check. The function gets the running test and does nothing where the start alone
  // brings up the screen.
  struct Row {
    const char* name;
    Boot boot;
    std::function<void(FitTest&)> open;
    // A node that shows once the screen is open.
    const char* shown;
  };

  // Links to a device in the places of both journals, which are set aside as files that belong to no save.
  void PutStrayFiles() const {
    for (const char* journal : {"/prefs.db-journal", "/prefs.db-wal"}) {
      // Making a link fails where a file of that name exists; Check gives each row a new folder,
      // so the names are free.
      std::filesystem::create_symlink("/dev/zero", options.dataDir + journal);
    }
  }

  void StartAs(Boot boot) {
    // Written before the first start, so that no sound save ever exists in this folder.
    if (boot == Boot::DamagedSave || boot == Boot::DamagedSaveAndStrayFiles) {
      Files::Write(options.dataDir + "/prefs.db", std::string(8192, 'x'));
    }
    if (boot == Boot::DamagedSaveAndStrayFiles) PutStrayFiles();
    // A game runs first so that a sound save lies beside the links. Without one, the notice would
    // speak of a new park and have another text to fit.
    if (boot == Boot::StrayFiles) {
      Start();
      game->Quit();
      PutStrayFiles();
      // Made directly and given a fixed wait, since the notice is already up and is what the row
      // measures.
      game = std::make_unique<Driver>(options, game->GetClock().now);
      game->Wait(5);
    } else if (boot == Boot::DamagedConsent) {
      Start();
      // JSON that breaks off inside a word cannot be read, so the next start asks for consent
      // again.
      KEP::Save()->SetString("GDPRKey", R"({"firstTimePlaying":false,"analyticsEnabled":fal)");
      game->Quit();
      game = std::make_unique<Driver>(options, game->GetClock().now);
      game->Wait(5);
    } else {
      Start();
    }
    // The damaged files are reported as errors, and are what these rows are about.
    errors.clear();
  }

  void Check(const Row& row) {
    SCOPED_TRACE(row.name);
    // A new folder for each row keeps the save of one screen from changing the next.
    TempFolder folder;
    // Notices name the files that they kept by their full path, so a long folder name tries their
    // text at its widest.
    options.dataDir = folder.Path() + "/a folder with a name long enough to take a notice's whole line";
    std::filesystem::create_directories(options.dataDir);
    // A path that cannot be driven fails this row only; the loop goes on to the next screen.
    try {
      StartAs(row.boot);
      row.open(*this);
      game->Wait(1);
      // Without this, a screen that never opened would pass the three checks below, which find no
      // fault where nothing shows.
      EXPECT_TRUE(game->Shown(row.shown)) << row.shown;
      // Comparing with an empty list, and not just asking whether it is empty, prints each fault
      // in the failure.
      EXPECT_EQ(FramesOffScreen(), std::vector<std::string>());
      EXPECT_EQ(LabelFaults(), std::vector<std::string>());
      EXPECT_EQ(FramesOverlapping(), std::vector<std::string>());
    } catch (const DriveError& error) {
      ADD_FAILURE() << error.what();
    }
    // The save is thrown away with its folder, so there is no need to quit in order. The game ends
    // here, before the folder goes.
    game->Kill();
    errors.clear();
  }

  static const std::vector<Row>& Rows();
  static void Tap(FitTest& t, const char* path) { t.game->Tap(path); }
  // Buttons 0 to 4 open the wheel, the milestones, the mementos, the shop and the jukebox.
  static void Page(FitTest& t, int button) { t.game->Tap(Format("Bottom HUD/buttons[{0}]", button)); }
};

const std::vector<FitTest::Row>& FitTest::Rows() {
  // Built once and shared by the tests of all sizes. The functions capture nothing and take the
  // test as an argument, because the list outlives each test object.
  static const std::vector<Row> rows = {
      // The pages, and the tabs that change what they hold.
      {"spin wheel page", Boot::Ready, [](FitTest& t) { FitTest::Page(t, 0); }, "Spin Wheel Page"},
      {"milestones page", Boot::Ready, [](FitTest& t) { FitTest::Page(t, 1); }, "Milestone Statistics Page"},
      {"statistics tab", Boot::Ready,
       [](FitTest& t) {
         // A tab's button lies on its page, so the page has to be opened first.
         FitTest::Page(t, 1);
         FitTest::Tap(t, "Milestone Statistics Page/statisticsInactiveButton");
       },
       "Milestone Statistics Page/statisticsTab"},
      {"leaderboard tab", Boot::Ready,
       [](FitTest& t) {
         FitTest::Page(t, 1);
         FitTest::Tap(t, "Milestone Statistics Page/leaderboardInactiveButton");
       },
       "Milestone Statistics Page/leaderboardTab"},
      {"mementos page", Boot::Ready, [](FitTest& t) { FitTest::Page(t, 2); }, "Fame Item Panel"},
      {"renovation tab", Boot::Ready,
       [](FitTest& t) {
         FitTest::Page(t, 2);
         FitTest::Tap(t, "prestigeTabButton");
       },
       "Prestige Panel"},
      {"shop page", Boot::Ready, [](FitTest& t) { FitTest::Page(t, 3); }, "PowerUp Shop Page"},
      {"jukebox page", Boot::Ready, [](FitTest& t) { FitTest::Page(t, 4); }, "Video Jukebox Page"},
      // The pop-ups.
      {"settings", Boot::Ready, [](FitTest& t) { t.Spawner().ShowSettingsPopUp(); }, "Settings Pop Up"},
      {"languages", Boot::Ready, [](FitTest& t) { t.Spawner().ShowLanguagePopUp(); }, "Language Pop Up"},
      {"mail", Boot::Ready, [](FitTest& t) { t.Spawner().ShowMailPopUp(); }, "Mail Page"},
      {"quitting", Boot::Ready, [](FitTest& t) { t.Spawner().ShowOrHideExitGamePopUp(); }, "Exit Game Pop Up"},
      {"tutorial", Boot::Ready,
       [](FitTest& t) { t.Spawner().ShowTutorialPopUp(TutorialPoint::Tutorial1_MissionGuide); }, "Tutorial PopUp"},
      {"time away", Boot::Ready, [](FitTest& t) { t.Spawner().ShowOfflineEarningPopUp(); }, "Offline Earning Pop Up"},
      {"claw prize", Boot::Ready, [](FitTest& t) { t.Spawner().ShowSpinWheelRewardPopUp(); },
       "Spin Wheel Reward Pop Up"},
      {"flying prize", Boot::Ready, [](FitTest& t) { t.Spawner().ShowFlyingItemRewardPopUp(); },
       "Flying Item Reward Pop Up"},
      {"frenzy", Boot::Ready, [](FitTest& t) { t.Spawner().ShowFrenzyModePopUp(); }, "Frenzy Mode Pop Up"},
      {"frenzy again", Boot::Ready, [](FitTest& t) { t.Spawner().ShowFrenzyAgainPopUp(); }, "Frenzy Again Pop Up"},
      {"frenzy too late", Boot::Ready, [](FitTest& t) { t.Spawner().frenzyLateNotifPopUp->Show(); },
       "Frenzy Late Notif Pop Up"},
      {"renovated", Boot::Ready, [](FitTest& t) { t.Spawner().ShowHardResetPopUp(); }, "Congratz Hard Reset Pop Up"},
      {"renovating", Boot::Ready, [](FitTest& t) { t.Spawner().ShowPrestigeConfirmationPopUp(); },
       "Prestige Confirmation Pop Up"},
      {"renovating for crystals", Boot::Ready, [](FitTest& t) { t.Spawner().ShowPrestigeAdConfirmationPopUp(true); },
       "Prestige Ad Confirmation Pop Up"},
      {"renovating for an advert", Boot::Ready, [](FitTest& t) { t.Spawner().ShowPrestigeAdConfirmationPopUp(false); },
       "Prestige Ad Confirmation Pop Up"},
      {"renovating too soon", Boot::Ready, [](FitTest& t) { t.Spawner().ShowPrestigeRequirementPopUp(1.78e63); },
       "Cannot Renew PopUp"},
      {"costly memento", Boot::Ready, [](FitTest& t) { t.Spawner().ShowCraftFameItemWarning(1.78e63, 0.62, {}); },
       "Craft Fame Item Warning Popup"},
      {"memento drawn", Boot::Ready,
       [](FitTest& t) {
         // The points are given first, so that the draw can be paid for.
         t.cc().TriggerFamePointChanged(1e9);
         FitTest::Page(t, 2);
         FitTest::Tap(t, "CraftButton");
       },
       "Reroll Fame Item Offer PopUp"},
      {"memento compared", Boot::Ready,
       [](FitTest& t) {
         // A memento is made first, so that the comparison has one to show.
         CommandFameItemPoint::CraftFameItem(t.cc(), 0, {}, false);
         t.Spawner().chooseFameItemPopup->Show(0, true);
       },
       "Compare Fame Item Pop Up"},
      {"booster", Boot::Ready, [](FitTest& t) { t.Spawner().ShowBoosterConfirmationPopUp(BoosterType::Caretaker1); },
       "Booster Confirmation Pop Up"},
      {"crystal store", Boot::Ready, [](FitTest& t) { t.Spawner().ShowBuyCrystalPanel(); }, "Buy Crystal Panel"},
      {"offer", Boot::Ready,
       [](FitTest& t) {
         // The package is found through the store item's own packageId, so the row needs no name
         // of an offer written into it. An item missing at index 1 makes at() throw.
         const IAPDataItem& item = *t.cc().main.gameSupport->iapHandler->iapItems.at(1);
         t.Spawner().ShowOfferingPopUp(*CommandPackage::GetPackageData(t.cc(), item.config.packageId));
       },
       "Offering Pop Up"},
      {"caretakers", Boot::Ready, [](FitTest& t) { t.Spawner().ShowCaretakerPopUp(1); }, "Caretaker Popup"},
      {"selling a caretaker", Boot::Ready,
       [](FitTest& t) {
         // Two draws for world 1 give the pop-up caretakers to list, and one to sell.
         for (int i = 0; i < 2; ++i) CommandVip::GachaVip(t.cc(), 1, true);
         t.Spawner().ShowCaretakerPopUp(1);
         // The list needs some frames before its sell button can be tapped.
         t.game->Wait(1);
         FitTest::Tap(t, "Caretaker Popup/Caretaker Selector/SellButton");
       },
       "Sell Caretaker Popup"},
      {"milestones", Boot::Ready,
       [](FitTest& t) {
         t.Spawner().ShowBusinessMilestonesPopUp(t.World().MilestonesByBusinessId(1), t.World().BusinessDataById(1));
       },
       "Business Milestones Popup"},
      {"milestone toast", Boot::Ready, [](FitTest& t) { t.Spawner().EnqueueMilestoneBuff(1, 0, 1); }, "Milestone Buff"},
      {"connecting", Boot::Ready, [](FitTest& t) { t.cc().main.Connection()->ShowConnecting(); }, "Connect Canvas"},
      {"no internet", Boot::Ready, [](FitTest& t) { t.cc().main.Connection()->ShowNoInternetPopUp({}); },
       "noInternetPopUp"},
      // The consent panels, asked for before the game starts and from the game.
      {"consent welcome", Boot::DamagedConsent, [](FitTest&) {}, "PanelIntroduction"},
      {"consent details", Boot::DamagedConsent, [](FitTest& t) { FitTest::Tap(t, "PanelIntroduction/detailButton"); },
       "PanelDetail"},
      {"consent settings", Boot::DamagedConsent,
       [](FitTest& t) {
         // The settings are reached only through the panels before them: welcome, then details,
         // then settings.
         FitTest::Tap(t, "PanelIntroduction/detailButton");
         FitTest::Tap(t, "PanelDetail/detailSettingButton");
       },
       "PanelDataSetting"},
      {"consent limited", Boot::DamagedConsent,
       [](FitTest& t) {
         FitTest::Tap(t, "PanelIntroduction/detailButton");
         FitTest::Tap(t, "PanelDetail/detailSettingButton");
         // Confirming after one switch was changed is what leads to the limited panel.
         FitTest::Tap(t, "SocialOn");
         FitTest::Tap(t, "confirmButton");
       },
       "PanelDataLimited"},
      {"consent settings in play", Boot::Ready,
       [](FitTest&) { KEP::GDPR()->gdprPrefab->Ask(GDPRPopupShowSource::ButtonSetting); }, "PanelDataSetting"},
      {"consent switched off", Boot::Ready,
       [](FitTest&) { KEP::GDPR()->gdprPrefab->Ask(GDPRPopupShowSource::ButtonWarning); }, "PanelWarningButton"},
      // The notices.
      {"damaged save", Boot::DamagedSave, [](FitTest&) {}, "Sandbox Dialog"},
      {"files set aside", Boot::StrayFiles, [](FitTest&) {}, "Sandbox Dialog"},
      {"damaged save and files set aside", Boot::DamagedSaveAndStrayFiles, [](FitTest&) {}, "Sandbox Dialog"},
      {"store's payment sheet", Boot::Ready,
       [](FitTest& t) {
         // The payment sheet opens over the crystal store, which stays behind it, so both are
         // measured together.
         t.Spawner().ShowBuyCrystalPanel();
         FitTest::Tap(t, "Buy Crystal Selector[1]/buyButton");
       },
       "Sandbox Dialog"},
  };
  return rows;
}

TEST_P(FitTest, EveryScreenStaysInsideAndEveryTextInItsBox) {
  // Set before the first Check, because each row starts a new game from these options.
  options.size = GetParam();
  for (const Row& row : Rows()) Check(row);
}

// With 540 as 9 parts of 60, the heights 960, 1170 and 1260 are 9:16, 9:19.5 and 9:21. The 600x900
// is 2:3, the window that is wider than the game.
INSTANTIATE_TEST_SUITE_P(PhoneShapes, FitTest,
                         testing::Values(PixelSize{540, 960}, PixelSize{600, 900}, PixelSize{540, 1170},
                                         PixelSize{540, 1260}),
                         [](const testing::TestParamInfo<PixelSize>& size) {
                           // The names of cases may hold only letters, digits and underscores, so
                           // the size is joined with an x, as in 540x960.
                           return Format("{0}x{1}", size.param.width, size.param.height);
                         });

}  // namespace
}  // namespace fm
