// One slot in the memento grid.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class FameItemSelector final : public Presenter {
 public:
  void Init(CommandController& controller, int slot, Action onChosen);
  // None for an empty slot, which takes no taps.
  void ShowMemento(const FameItemData* memento);
  void SetSelected(bool selected);

  int ID = 0;

  Handle<Button> onClickReceiver;
  Handle<Image> BackPanel, CenterImage;
  Handle<Label> InfoText, percentageText, emptyText;
  TEMPLATE_FIELDS(onClickReceiver, BackPanel, CenterImage, InfoText, percentageText, emptyText)
};

}  // namespace fm
