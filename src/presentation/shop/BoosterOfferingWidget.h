// The shop's box for a bundle of two boosters. No bundle is on sale, so nothing fills it and it stays hidden.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class BoosterOfferingWidget final : public Component {
 public:
  Handle<Label> specialOfferText, offeringHeaderText, offering1TitleText, offering1DetailText, offering2TitleText,
      offering2DetailText, onlyForText, offeringRealPriceText, offeringPromoPriceText;
  Handle<Image> offering1Image, offering2Image;
  Handle<Button> offeringBuyButton;
  TEMPLATE_FIELDS(specialOfferText, offeringHeaderText, offering1TitleText, offering1DetailText, offering2TitleText,
                  offering2DetailText, onlyForText, offeringRealPriceText, offeringPromoPriceText, offering1Image,
                  offering2Image, offeringBuyButton)
};

}  // namespace fm
