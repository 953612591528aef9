#include "control/commands/CommandFameItemPoint.h"
#include "engine/text/Format.h"
#include "model/text/EnumTranslator.h"
#include "presentation/fame/FamePageTest.h"

namespace fm {
namespace {

const std::string kOffer = "Reroll Fame Item Offer PopUp";
const std::string kChoice = "Compare Fame Item Pop Up";
const std::string kWarning = "Craft Fame Item Warning Popup";
const std::string kHardReset = "Congratz Hard Reset Pop Up";
const std::string kRedraw = "SelectedOverlay/RerollButton";

std::string Cell(int slot) {
  return Format("Grid/FameItemSelector[{0}]", slot);
}

std::string PowerOf(const FameItemData& memento) {
  return EnumTranslator::X(memento.buffPower, memento.buffType);
}

class MementoTest : public FamePageTest {
 protected:
  FameItemList& Mementos() const { return World().fameItemList; }
  const FameItemData& InSlot(int slot) const { return *Mementos().fameItems.at(slot); }
  void Craft() {
    game->Tap("CraftButton");
    game->Tap(kOffer + "/ConfirmButton");
  }
  void FillEverySlot() {
    SetFame(1e60);
    Mementos().ExpandSlot(World().wc->extraConfig.fameItemMaxSlot);
    for (int slot = 0; slot < Mementos().openSlot; ++slot) {
      CommandFameItemPoint::CraftFameItem(cc(), slot, {}, false);
      // Draws within one second are all of one kind.
      game->Wait(1);
    }
  }
};

TEST_F(MementoTest, ACostlyCraftAsksFirstAndMayTakeTheLastPoint) {
  Start();
  OpenPage();
  EXPECT_FALSE(CanPress("CraftButton"));
  Shot("mementos_empty");

  const double cost = World().FameItemCraftCost();
  SetFame(cost * 1.6);
  game->Tap("CraftButton");
  // 62.5 goes to the even neighbour.
  EXPECT_NE(game->Text(kWarning + "/descriptionText").find("62%"), std::string::npos);
  Shot("memento_warning");
  game->Tap(kWarning + "/cancelButton");
  EXPECT_EQ(Mementos().OwnedCount(), 0);
  EXPECT_EQ(World().CurrentFamePoint(), cost * 1.6);

  SetFame(cost);
  game->Tap("CraftButton");
  game->Tap(kWarning + "/yesButton");
  EXPECT_EQ(game->Text(kOffer + "/MementoEffect"), EnumTranslator::X(InSlot(0)));
  Shot("memento_offer");
  game->Tap(kOffer + "/ConfirmButton");
  EXPECT_EQ(Mementos().OwnedCount(), 1);
  EXPECT_EQ(World().CurrentFamePoint(), 0);
  EXPECT_EQ(game->Text(Cell(0) + "/percentageText"), PowerOf(InSlot(0)));
  EXPECT_FALSE(CanPress("CraftButton"));
}

TEST_F(MementoTest, ARedrawKeepsTheOldOneOrTakesTheLatest) {
  Start();
  SetFame(1e9);
  OpenPage();
  Craft();
  Craft();
  const int first = InSlot(0).id;
  const int second = InSlot(1).id;
  game->Tap(Cell(1));
  game->Away(1);
  Shot("memento_selected");

  const double fameLeft = World().CurrentFamePoint() - World().FameItemCraftCost();
  game->Tap(kRedraw);
  Shot("memento_choice");
  game->Tap(kChoice + "/LeftChooseButton");
  EXPECT_EQ(InSlot(1).id, second);
  EXPECT_DOUBLE_EQ(World().CurrentFamePoint(), fameLeft);

  game->Tap(kRedraw);
  game->Tap(kChoice + "/RerollButton");
  const FameItemData latest = *Mementos().tempfFameItemData();
  EXPECT_EQ(game->Text(kChoice + "/RightItemPower"), PowerOf(latest));
  game->Away(1);
  game->Tap(kChoice + "/RightChooseButton");
  EXPECT_EQ(InSlot(0).id, first);
  EXPECT_EQ(InSlot(1).id, latest.id);
  EXPECT_EQ(game->Text("SelectedOverlayPowerText"), PowerOf(latest));

  game->Tap(Cell(1));
  EXPECT_FALSE(game->Shown("SelectedOverlay"));
}

TEST_F(MementoTest, AnAdvertBuysOneFreeRedraw) {
  Start();
  SetFame(1e9);
  OpenPage();
  game->Tap("CraftButton");
  const int crafted = InSlot(0).id;
  const double fame = World().CurrentFamePoint();
  game->Tap(kOffer + "/WatchAdButton");
  WatchVideo();

  EXPECT_FALSE(game->Shown(kOffer));
  EXPECT_FALSE(game->Shown(kChoice + "/RerollButton"));
  Shot("memento_choice_free");
  game->Tap(kChoice + "/RightChooseButton");
  EXPECT_NE(InSlot(0).id, crafted);
  EXPECT_EQ(World().CurrentFamePoint(), fame);
}

TEST_F(MementoTest, CrystalsOpenTheNextSlot) {
  Start();
  SetFame(1e9);
  SetCrystals(Mementos().ExpandSlotCost());
  OpenPage();
  const int slots = Mementos().openSlot;
  for (int i = 0; i < slots; ++i) Craft();
  EXPECT_FALSE(CanPress("CraftButton"));

  game->Tap("UnlockSlotButton");
  EXPECT_EQ(game->Text("crystalDisplay"), "0");
  EXPECT_EQ(game->Text("SlotDisplay"), Format("{0}/{1}", slots + 1, World().wc->extraConfig.fameItemMaxSlot));
  EXPECT_FALSE(CanPress("UnlockSlotButton"));
  Craft();
  EXPECT_EQ(game->Text(Cell(slots) + "/percentageText"), PowerOf(InSlot(slots)));
}

TEST_F(MementoTest, AHardResetEmptiesAFullGridAndSurvivesARestart) {
  options.size = {1080, 2340};
  Start();
  FillEverySlot();
  OpenPage();
  EXPECT_FALSE(game->Shown("nextSlotOffer"));
  Shot("mementos_full");
  game->Tap(Cell(Mementos().openSlot - 1));
  Shot("mementos_full_last");
  game->Tap(kRedraw);
  Shot("memento_choice_huge");
  game->Tap(kChoice + "/LeftChooseButton");

  const std::int64_t crystals = cc().player.currentCrystal;
  const int reward = World().wc->extraConfig.hardResetCost;
  OpenZones(static_cast<int>(World().businessDatas.size()), 100'000);
  game->Wait(0.5);
  EXPECT_EQ(game->Text(kHardReset + "/getButtonText"), Format("Get {0} crystals", reward));
  Shot("hard_reset");
  game->Tap(kHardReset + "/yesButton");
  EXPECT_EQ(cc().player.currentCrystal, crystals + reward);

  const auto expectEmptySlots = [this] {
    const int slots = World().wc->extraConfig.fameItemMinSlot;
    EXPECT_EQ(std::stod(game->Text("fameDisplay")), 0);
    EXPECT_FALSE(game->Shown("SelectedOverlay"));
    EXPECT_FALSE(game->Shown("Grid/CenterImage"));
    EXPECT_TRUE(game->Shown(Cell(slots - 1)));
    EXPECT_FALSE(game->Shown(Cell(slots)));
  };
  expectEmptySlots();
  Shot("mementos_after_hard_reset");
  Restart();
  OpenPage();
  expectEmptySlots();
  SetFame(1e9);
  Craft();
  EXPECT_EQ(Mementos().OwnedCount(), 1);
}

TEST_F(MementoTest, TheHardResetMayBeDeclined) {
  Start();
  FillEverySlot();
  OpenZones(static_cast<int>(World().businessDatas.size()), 100'000);
  game->Wait(0.5);
  game->Tap(kHardReset + "/cancelButton");
  EXPECT_FALSE(game->Shown(kHardReset));
  EXPECT_EQ(Mementos().OwnedCount(), World().wc->extraConfig.fameItemMaxSlot);
}

}  // namespace
}  // namespace fm
