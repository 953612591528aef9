// One crystal pack in the store, with its price in real money.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

struct IAPDataItem;

class BuyCrystalSelector final : public TextPresenter {
 public:
  // `slot` is the store's, and must hold a crystal pack.
  void Init(CommandController& controller, std::size_t slot);
  // Hides the row when the world has no package for it.
  void RefreshText() override;

  Handle<Image> crystalImage;
  Handle<Label> packName, crystalAmmount, crystalPrice;
  Handle<Button> buyButton;
  TEMPLATE_FIELDS(crystalImage, packName, crystalAmmount, crystalPrice, buyButton)

 private:
  // The store's slots last as long as the game, and are refreshed in place.
  const IAPDataItem* iapItem = nullptr;
};

}  // namespace fm
