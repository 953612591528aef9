#include "control/Main.h"
#include "control/commands/CommandVip.h"
#include "engine/text/Format.h"
#include "presentation/SpawnManager.h"
#include "presentation/frame/BusinessWidget.h"
#include "presentation/frame/BusinessWidgetScrollRectHandler.h"
#include "presentation/frame/ButtonTappedHandler.h"
#include "presentation/frame/LoaderCanvas.h"
#include "presentation/frame/SplashScreenCanvas.h"
#include "presentation/support/PlayTest.h"

namespace fm {
namespace {

class MainScreenTest : public PlayTest {
 protected:
  ScrollView& List() const { return *game->Require("Business List").GetComponent<ScrollView>(); }

  // Caretakers of every rarity, one of them boosting, in a park full of visitors.
  void ArrangeLateGame() {
    OpenZones(11, 450);
    cc().TriggerAddPermaProfit(1e12);
    CommandVip::BuyPremiumVip(cc(), BoosterType::Caretaker1);
    CommandVip::SetVipAsManager(cc(), 1, 0);
    int businessId = 2;
    for (const RarityRank rarity : {RarityRank::Epic, RarityRank::Rare, RarityRank::Common}) {
      CommandVip::GachaVipRigged(cc(), rarity, false);
      CommandVip::SetVipAsManager(cc(), businessId++, static_cast<int>(World().vipList.owned.size()) - 1);
    }
    CommandVip::ActivateSelectedVipSkill(cc(), 2);
    for (int i = 0; i < 10; ++i) cc().OnMilestoneCalculated.Invoke();
    GiveMoney(1.78e300);
    cc().TriggerCrystalChanged(CrystalSource::DEBUG, 1234567);
    game->Wait(6);
  }
};

class MainScreenSizeTest : public MainScreenTest, public testing::WithParamInterface<PixelSize> {};

TEST_P(MainScreenSizeTest, EverythingFitsEarlyAndWithHugeNumbers) {
  options.size = GetParam();
  const std::string name = Format("main_{0}x{1}_", GetParam().width, GetParam().height);
  Start();
  EXPECT_NEAR(List().Offset(), List().MaxOffset(), 1);
  Shot(name + "new");
  game->Tap("Business Widget 0/lockedUnlockedButton");
  Shot(name + "opened");
  game->Wait(2);
  Shot(name + "hungry");

  ArrangeLateGame();
  List().ScrollTo(List().MaxOffset() - 240);
  Shot(name + "late");
  for (int i = 0; i < 4; ++i) game->Tap("Top HUD/multiplierButton");
  cc().ClickChangeCurrencyFormat(CurrencyFormat::CFNilionScale);
  List().ScrollTo(0);
  Shot(name + "late_top");
}

INSTANTIATE_TEST_SUITE_P(Windows, MainScreenSizeTest,
                         testing::Values(PixelSize{750, 1334}, PixelSize{450, 800}, PixelSize{1080, 2340},
                                         PixelSize{1280, 720}));

TEST_F(MainScreenTest, TheLoaderShowsItsProgressAndThenGoes) {
  game = std::make_unique<Driver>(options, TestEngine::kStartTime);
  const Handle<LoaderCanvas> loader = game->GetGame().GetMain().loaderCanvas->GetComponent<LoaderCanvas>();
  game->WaitUntil([&] { return loader->loadingSlider->Fraction() > 0.5f; }, 60, "half of the screen to be built");
  EXPECT_NEAR(std::stoi(game->Text("percentText")), loader->loadingSlider->Fraction() * 100, 10);
  Shot("loader");
  game->Ready();
  game->Wait(0.1);
  EXPECT_FALSE(loader);
}

TEST_F(MainScreenTest, ACaptionSinksUnderTheFingerOnlyOnAButtonThatCanBePressed) {
  Start();
  for (const auto& [row, sinks] : {std::pair{0, true}, {1, false}}) {
    const Node& button = game->Require(Format("Business Widget {0}/lockedUnlockedButton", row));
    auto& handler = *button.GetComponent<ButtonTappedHandler>();
    const float rest = button.Child(0).AnchoredPosition().y;
    handler.OnPointerDown({});
    EXPECT_EQ(button.Child(0).AnchoredPosition().y < rest, sinks);
    handler.OnPointerUp({});
    EXPECT_EQ(button.Child(0).AnchoredPosition().y, rest);
  }
}

TEST_F(MainScreenTest, CullingHidesOnlyRowsThatAreOutOfView) {
  Start();
  OpenZones(12);
  game->Wait(0.1);
  auto& handler = *List().GetNode().GetComponent<BusinessWidgetScrollRectHandler>();
  const auto shown = [&](int row) { return game->Shown(Format("Business Widget {0}/boughtArea", row)); };
  for (const bool atBottom : {true, false}) {
    List().ScrollTo(atBottom ? List().MaxOffset() : 0);
    game->Wait(0.1);
    handler.HideInvisible();
    EXPECT_EQ(shown(0) && shown(1), atBottom);
    EXPECT_EQ(shown(10) && shown(11), !atBottom);
    EXPECT_FALSE(shown(6));
  }
  handler.ShowEverything();
  EXPECT_TRUE(shown(0) && shown(6));
}

TEST_F(MainScreenTest, TheSplashWaitsToBeAskedAndIsGoneAfterFiveSeconds) {
  Start();
  const Handle<Node> splash = cc().main.splashscreenCanvas;
  EXPECT_FALSE(splash->ActiveSelf());
  splash->GetComponent<SplashScreenCanvas>()->Show();
  Shot("splash");
  game->Wait(4.8);
  EXPECT_TRUE(splash);
  game->Wait(0.4);
  EXPECT_FALSE(splash);
}

}  // namespace
}  // namespace fm
