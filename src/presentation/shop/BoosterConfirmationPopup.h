// Asks before crystals are spent on a booster or a special caretaker, and shows what a time warp has paid.
#pragma once

#include "presentation/Presenter.h"
#include "presentation/frame/CaretakerFigure.h"

namespace fm {

class BoosterConfirmationPopup final : public PopUp {
 public:
  void Init(CommandController& controller);
  // `index` is a position in the world's shop. Nothing opens for what the shop does not sell.
  void Show(int index);
  void Show(BoosterType type);
  void RefreshText() override;
  void UpdateBoosterLayout();
  void BuyBooster();
  // Counts as a cancel.
  void Close();
  // None when the shop has no such position.
  const BoosterItemConfig* CurrentItem() const;

  int CurrentBoosterIndex = 0;
  // False once a time warp has paid.
  bool IsLayoutConfirmation = true;

  Handle<Image> boosterImage;
  Handle<CaretakerFigure> boosterSkeleton;
  Handle<Button> BuyButton, CloseButton, YayButton;
  Handle<Label> descriptionText, detailText, rewardText, rewardText2;
  Handle<Node> BoxBoosterName, BoxBoosterReward, BoxBoosterClaimed, BoxButtonBoosterConfirmation,
      BoxButtonBoosterClaimed;
  Handle<Label> UseDesc1, UseDesc2, UseSuccessDesc, ButtonNoText, ButtonYesText, ButtonYayText;
  TEMPLATE_FIELDS(boosterImage, boosterSkeleton, BuyButton, CloseButton, YayButton, descriptionText, detailText,
                  rewardText, rewardText2, BoxBoosterName, BoxBoosterReward, BoxBoosterClaimed,
                  BoxButtonBoosterConfirmation, BoxButtonBoosterClaimed, UseDesc1, UseDesc2, UseSuccessDesc,
                  ButtonNoText, ButtonYesText, ButtonYayText)

 private:
  void ShowItem(const BoosterItemConfig& item);
  void Hide();
};

}  // namespace fm
