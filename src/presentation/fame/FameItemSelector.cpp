/*
 * Draws one cell of the memento grid and reports taps on it through the action given to Init.
 */
#include "presentation/fame/FameItemSelector.h"

#include "control/commands/CommandAssets.h"
#include "model/text/TranslationData.h"
#include "model/util/ViewUtility.h"
#include "presentation/fame/MementoLabels.h"

namespace fm {

using namespace ViewUtility;

void FameItemSelector::Init(CommandController& controller, int slot, Action onChosen) {
  Attach(controller);
  ID = slot;
  OnClick(*onClickReceiver, std::move(onChosen));
  SetSelected(false);
}

void FameItemSelector::ShowMemento(const FameItemData* memento) {
  ActiveState(*onClickReceiver, memento != nullptr);
  ActiveState(*emptyText, !memento);
  SetText(*emptyText, Texts().Window_Memento_Slot_Empty);
  // The icon and the texts below need a memento, so for an empty slot they keep whatever they last
  // held.
  if (!memento) return;

  CenterImage->SetOverrideSprite(CommandAssets::AssetSprite_Memento(*cc, *memento));
  MementoLabels::SetEffect(*InfoText, *memento);
  MementoLabels::SetPower(*percentageText, *memento);
}

void FameItemSelector::SetSelected(bool selected) {
  // Only the alpha changes, so the panel keeps its own tint. An unselected cell has a fully
  // transparent panel, not an inactive one.
  Color color = BackPanel->GetColor();
  color.a = selected ? 1 : 0;
  SetColor(*BackPanel, color);
}

}  // namespace fm
