/*
 * Runs the grid of memento slots: drawing into an empty slot, redrawing the selected one and
 * unlocking the next. RefreshText rebuilds everything from the current world, while a change of
 * fame or crystals updates just the buttons. The selection is an index checked against the world
 * by MementoIn, and its overlay is placed by the laid-out cells, so the grid must be arranged
 * before the overlay moves.
 */
#include "presentation/fame/FameItemPanel.h"

#include <algorithm>

#include "control/commands/CommandFameItemPoint.h"
#include "engine/text/Format.h"
#include "engine/ui/Layouts.h"
#include "model/text/TranslationData.h"
#include "model/util/ViewUtility.h"
#include "presentation/SpawnManager.h"
#include "presentation/fame/ChooseFameItemPopup.h"
#include "presentation/fame/FameItemRerollOfferPopUp.h"
#include "presentation/fame/FameItemSelector.h"
#include "presentation/fame/MementoLabels.h"

namespace fm {

using namespace ViewUtility;

void FameItemPanel::Init(CommandController& controller) {
  Attach(controller);
  OnClick(*CraftButton, [this] { DrawMemento(); });
  OnClick(*RerollButton, [this] { Redraw(); });
  OnClick(*UnlockSlotButton, [this] { UnlockNextSlot(); });
  cc->OnFamePointChanged.AddListener([this] { RefreshCraftButton(); });
  // Crafting is paid in fame but a new slot in crystals, so both changes have to reach the
  // buttons.
  cc->OnCrystalChanged.AddListener([this] { RefreshCraftButton(); });
  RefreshOnLanguageChange();
  cc->OnWorldChanged.AddListener([this] { RefreshText(); });
  Hide();
}

void FameItemPanel::Show() {
  ActiveState(*this, true);
  RefreshText();
}

void FameItemPanel::Hide() {
  ActiveState(*this, false);
}

void FameItemPanel::RefreshText() {
  const FameItemList& mementos = World().fameItemList;
  SetText(*drawNewText, Texts().Window_Memento_Desc);
  SetText(*drawText, Texts().Window_Memento_Button_Draw);
  SetText(*redrawText, Texts().Window_Memento_Button_Redraw);
  SetText(*nextSlotText, Texts().Window_Memento_Slot_Next);
  SetText(*SlotDisplay, Format("{0}/{1}", mementos.openSlot, World().wc->extraConfig.fameItemMaxSlot));
  SetText(*SlotPrice, ToText(mementos.ExpandSlotCost()));

  const std::string price = CurrencyTuple(World().FameItemCraftCost()).ToTMP();
  SetText(*CraftPrice, price);
  SetText(*RerollPrice, price);

  RefreshGrid();
  RefreshCraftButton();
}

void FameItemPanel::RefreshCraftButton() {
  const FameItemList& mementos = World().fameItemList;
  const bool affordable = World().CurrentFamePoint() >= World().FameItemCraftCost();
  // A draw needs an empty slot to go into, whereas a redraw reuses the selected one.
  SetInteract(*CraftButton, affordable && mementos.HaveEmptySlot());
  SetInteract(*RerollButton, affordable);
  SetInteract(*UnlockSlotButton, cc->HasCrystals(mementos.ExpandSlotCost()));
}

void FameItemPanel::DoHardReset() {
  RefreshText();
}

// Gives null for an index out of range, a slot not yet open and an open slot without a memento, so
// callers need a single test for a slot that can be selected.
const FameItemData* FameItemPanel::MementoIn(int slot) const {
  const FameItemList& mementos = World().fameItemList;
  if (slot < 0 || slot >= mementos.openSlot) return nullptr;
  const FameItemData& memento = *mementos.fameItems[slot];
  return memento.buffType == BuffType::Invalid ? nullptr : &memento;
}

void FameItemPanel::RefreshGrid() {
  const int openSlots = World().fameItemList.openSlot;
  // Cells are added but not removed. With 3 cells and 5 open slots, slots 3 and 4 get theirs here;
  // if fewer slots are open later, the surplus cells are hidden below and used again.
  for (int slot = static_cast<int>(GridItems.size()); slot < openSlots; ++slot) {
    GridItems.emplace_back(Spawner().SpawnFameItemSelector())->Init(*cc, slot, [this, slot] {
      ChooseFameItemSlot(slot);
    });
  }
  for (const Handle<FameItemSelector>& cell : GridItems) {
    ActiveState(*cell, cell->ID < openSlots);
    cell->ShowMemento(MementoIn(cell->ID));
  }
  // New cells are added behind the offer, so it has to be moved to the end each time.
  nextSlotOffer->SetAsLastSibling();
  ActiveState(*nextSlotOffer, openSlots < World().wc->extraConfig.fameItemMaxSlot);
  LayOutGrid();

  // A hard reset, a load or another world may have emptied the selected slot.
  MementoIn(selectedFameItemIndex) ? UpdateSelectionInformation(kNoSlot) : ClearSelection();
}

// The overlay goes by the places of the cells, and cannot wait for the frame's layout.
void FameItemPanel::LayOutGrid() {
  GridLayout& layout = *Grid->GetComponent<GridLayout>();
  layout.Measure();
  layout.Arrange();
}

void FameItemPanel::ChooseFameItemSlot(int idx) {
  // This must be read before ClearSelection forgets the index. It makes a second click on the
  // selected cell close the overlay.
  const bool again = idx == selectedFameItemIndex;
  ClearSelection();
  if (again || !MementoIn(idx)) return;

  selectedFameItemIndex = idx;
  ActiveState(*SelectedOverlay, true);
  // The overlay is placed and the content's height set here, and the scroll that follows relies on
  // both.
  UpdateSelectionInformation(idx);
  slotScroll->ScrollIntoView(*SelectedOverlay);
}

void FameItemPanel::ClearSelection() {
  for (const Handle<FameItemSelector>& cell : GridItems) cell->SetSelected(false);
  ActiveState(*SelectedOverlay, false);
  selectedFameItemIndex = kNoSlot;
  // Takes back the extra height that an overlay below the last row may have needed.
  slotScroll->Content().SetHeight(Grid->Size().y);
}

void FameItemPanel::UpdateSelectionInformation(int idx) {
  // A negative index stands for the current selection, which lets RefreshGrid update the overlay
  // without choosing a slot again.
  if (idx < 0) idx = selectedFameItemIndex;
  const FameItemData* memento = MementoIn(idx);
  if (!memento) return;

  FameItemSelector& cell = *GridItems.at(idx);
  // A cell at -150 whose rectangle starts at -50 has its lower edge at -200. An overlay 120 high
  // then needs 320 of content, even if the grid is only 250 high.
  const float cellBottom = cell.GetNode().LocalPosition().y + cell.GetNode().LocalRect().min.y;
  SelectedOverlay->SetAnchoredPosition({SelectedOverlay->AnchoredPosition().x, cellBottom});
  // Below the last row, the overlay needs room of its own.
  slotScroll->Content().SetHeight(std::max(Grid->Size().y, SelectedOverlay->Size().y - cellBottom));
  MementoLabels::SetRarity(*SelectedOverlayTopText, *memento);
  MementoLabels::SetEffect(*SelectedOverlayBottomText, *memento);
  MementoLabels::SetPower(*SelectedOverlayPowerText, *memento);
  cell.SetSelected(true);
}

void FameItemPanel::DrawMemento() {
  const int slot = World().fameItemList.FindNextSlot();
  // The slot was empty, so the new memento goes in without asking the player to choose.
  const auto keep = [this] { CommandFameItemPoint::ReplaceFameItem(*cc, true); };
  // The craft is called before the offer is shown, because its result is an argument of Show.
  Spawner().fameItemRerollOfferPopUp->Show(slot, CommandFameItemPoint::ClickCraftFameItem(*cc, slot, keep));
}

void FameItemPanel::Redraw() {
  const int slot = selectedFameItemIndex;
  if (slot == kNoSlot) return;
  // The slot is captured by value, so the choice still concerns this slot if the selection changes
  // in the meantime.
  CommandFameItemPoint::ClickCraftFameItem(*cc, slot,
                                           [this, slot] { Spawner().chooseFameItemPopup->Show(slot, true); });
}

void FameItemPanel::UnlockNextSlot() {
  CommandFameItemPoint::BuyFameItemSlot(*cc);
  // The full refresh is needed because a new slot changes the count, the next price and the grid.
  RefreshText();
}

}  // namespace fm
