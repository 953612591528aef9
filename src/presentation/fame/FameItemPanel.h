// The fame page's memento tab: the slots, the details of the chosen one, and the buttons that craft, redraw and open a
// further slot.
#pragma once

#include "engine/ui/ScrollView.h"
#include "presentation/Presenter.h"

namespace fm {

class FameItemSelector;

class FameItemPanel final : public TextPresenter {
 public:
  static constexpr int kNoSlot = -1;

  void Init(CommandController& controller);
  void Show();
  void Hide();
  // The cells and the prices too.
  void RefreshText() override;
  void RefreshCraftButton();
  void DoHardReset();

  // Choosing the selected slot again clears the selection.
  void ChooseFameItemSlot(int idx);
  // kNoSlot stands for the selected slot.
  void UpdateSelectionInformation(int idx);
  void UnlockNextSlot();

  Handle<ScrollView> slotScroll;
  Handle<Node> Grid, SelectedOverlay, nextSlotOffer;
  Handle<Button> CraftButton, RerollButton, UnlockSlotButton;
  Handle<Label> drawNewText, drawText, redrawText, nextSlotText, SlotDisplay, CraftPrice, RerollPrice, SlotPrice;
  Handle<Label> SelectedOverlayTopText, SelectedOverlayBottomText, SelectedOverlayPowerText;
  TEMPLATE_FIELDS(slotScroll, Grid, SelectedOverlay, nextSlotOffer, CraftButton, RerollButton, UnlockSlotButton,
                  drawNewText, drawText, redrawText, nextSlotText, SlotDisplay, CraftPrice, RerollPrice, SlotPrice,
                  SelectedOverlayTopText, SelectedOverlayBottomText, SelectedOverlayPowerText)

 private:
  // None for a slot that is empty or not open.
  const FameItemData* MementoIn(int slot) const;
  void DrawMemento();
  void Redraw();
  void RefreshGrid();
  void LayOutGrid();
  void ClearSelection();

  // In slot order. They are never removed, so a hard reset leaves more cells than open slots.
  std::vector<Handle<FameItemSelector>> GridItems;
  int selectedFameItemIndex = kNoSlot;
};

}  // namespace fm
