// One booster's tile in the shop. A tap anywhere on it asks to confirm the purchase.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class BoosterItemWidget final : public TextPresenter {
 public:
  // The tab on which a kind of booster is sold.
  static BoosterItemType GetItemTypeGeneral(BoosterItemType itemType);

  // `idx` is a position in the world's shop.
  void Init(CommandController& controller, int idx);
  void RefreshText() override;
  void UpdateBoosterImage();
  void UpdateLayout();
  void CheckIsBoosterPurchasable();
  // Shows the tile if it belongs on that tab. Special caretakers have cards instead.
  void ShowHide(BoosterItemType itemType);

  Handle<Image> boosterImage;
  Handle<Button> buyButton, buyButtonInner;
  Handle<Label> priceText, descriptionText, rewardText;
  Handle<Node> priceIcon;
  TEMPLATE_FIELDS(boosterImage, buyButton, buyButtonInner, priceText, descriptionText, rewardText, priceIcon)

 private:
  void OnTapped();

  BoosterItemConfig _boosterConfig;
  int _idx = 0;
};

}  // namespace fm
