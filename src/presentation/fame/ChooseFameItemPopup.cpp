/*
 * Shows the memento in a slot beside a newly drawn one and lets the player keep the old, take the
 * new or draw again. RefreshText fetches both mementos and RefreshImage draws the pair it left
 * behind, so the text must always be refreshed first. A further draw goes through the same two
 * steps for the same slot.
 */
#include "presentation/fame/ChooseFameItemPopup.h"

#include "control/commands/CommandAssets.h"
#include "control/commands/CommandFameItemPoint.h"
#include "model/text/TranslationData.h"
#include "model/util/ViewUtility.h"
#include "presentation/fame/MementoLabels.h"

namespace fm {

using namespace ViewUtility;

namespace {

void Describe(const FameItemData& memento, Label& rarity, FameItemSkill& effect, Label& power) {
  MementoLabels::SetRarity(rarity, memento);
  MementoLabels::SetEffect(*effect.SkillDescription, memento);
  MementoLabels::SetPower(power, memento);
}

}  // namespace

void ChooseFameItemPopup::Init(CommandController& controller) {
  InitPopUp(controller, "ChooseFameItemPopup");
  // Keeping the old memento takes no command: the slot is untouched until ReplaceFameItem runs.
  CloseOnClick(*LeftChooseButton);
  OnClick(*RightChooseButton, [this] {
    CommandFameItemPoint::ReplaceFameItem(*cc, true);
    popup.Close();
  });
  OnClick(*RerollButton, [this] { ReRoll(); });
}

void ChooseFameItemPopup::Show(int slot, bool canReroll) {
  index = slot;
  ActiveState(*RerollButton, canReroll);
  RefreshText();
  RefreshImage();
  popup.Open();
}

void ChooseFameItemPopup::RefreshText() {
  SetText(*headerText, Texts().Window_Memento_Select_Header);
  SetText(*stayOldText, Texts().Window_Memento_Select_Button_Stay);
  SetText(*replaceNewText, Texts().Window_Memento_Select_Button_Replace);
  SetText(*redrawText, Texts().Window_Memento_Select_Button_Redraw);

  const double cost = World().FameItemCraftCost();
  SetText(*RerollPrice, CurrencyTuple(cost).ToTMP());
  // This is worked out at each refresh, since a redraw may leave too little fame for the next one.
  SetInteract(*RerollButton, World().CurrentFamePoint() >= cost);

  RightItem = World().fameItemList.tempfFameItemData();
  // With nothing newly drawn, the headings and price are still up to date, and the empty RightItem
  // makes RefreshImage stop as well.
  if (!RightItem) return;
  LeftItem = World().fameItemList.fameItems.at(index);
  Describe(*LeftItem, *LeftItemRarity, *LeftItemDescription.front(), *LeftItemPower);
  Describe(*RightItem, *RightItemRarity, *RightItemDescription.front(), *RightItemPower);
}

void ChooseFameItemPopup::RefreshImage() {
  if (!RightItem) return;
  LeftItemImage->SetOverrideSprite(CommandAssets::AssetSprite_Memento(*cc, *LeftItem));
  RightItemImage->SetOverrideSprite(CommandAssets::AssetSprite_Memento(*cc, *RightItem));
}

void ChooseFameItemPopup::ReRoll() {
  CommandFameItemPoint::ClickCraftFameItem(*cc, index, [this] {
    RefreshText();
    RefreshImage();
  });
}

}  // namespace fm
