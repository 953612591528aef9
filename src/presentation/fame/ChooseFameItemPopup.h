// After a redraw: the slot's memento on the left, the new one on the right, and the player keeps one.
#pragma once

#include "presentation/Presenter.h"
#include "presentation/fame/FameItemSkill.h"

namespace fm {

class ChooseFameItemPopup final : public PopUp {
 public:
  void Init(CommandController& controller);
  void RefreshText() override;
  void Show(int slot, bool canReroll);

  Handle<Label> headerText, redrawText, stayOldText, replaceNewText, RerollPrice;
  Handle<Button> LeftChooseButton, RightChooseButton, RerollButton;
  Handle<Image> LeftItemImage, RightItemImage;
  Handle<Label> LeftItemRarity, RightItemRarity, LeftItemPower, RightItemPower;
  // A memento has one effect, which takes the first line.
  std::vector<Handle<FameItemSkill>> LeftItemDescription, RightItemDescription;
  TEMPLATE_FIELDS(headerText, redrawText, stayOldText, replaceNewText, RerollPrice, LeftChooseButton, RightChooseButton,
                  RerollButton, LeftItemImage, RightItemImage, LeftItemRarity, RightItemRarity, LeftItemPower,
                  RightItemPower, LeftItemDescription, RightItemDescription)

 private:
  void RefreshImage();
  void ReRoll();

  std::shared_ptr<FameItemData> LeftItem, RightItem;
  int index = 0;
};

}  // namespace fm
