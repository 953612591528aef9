// Puts one offer to the player, to accept or refuse.
#pragma once

#include "model/offers/PackageData.h"
#include "presentation/Presenter.h"

namespace fm {

class OfferingPopUp final : public PopUp {
 public:
  void Init(CommandController& controller);
  void Show(const PackageData& pd);
  // The texts are written as the offer is shown.
  void RefreshText() override {}
  void Hide() { popup.Close(); }

  Handle<Button> cancelButton, yesButton;
  Handle<Label> titleText, descriptionText, cancelButtonText, yesButtonText;
  Handle<Node> priceIcon;
  TEMPLATE_FIELDS(cancelButton, yesButton, titleText, descriptionText, cancelButtonText, yesButtonText, priceIcon)

 private:
  void RefreshContent();
  void onBuyButtonPressed();
  void onCancelButtonPressed();

  // A copy, since the world may rebuild its packages while the offer is open.
  std::optional<PackageData> currentPackageData;
};

}  // namespace fm
