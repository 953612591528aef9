/*
 * Shows one offer in a popup and passes the player's answer on to CommandPackage. Show stores the
 * offer first, then writes the texts from that copy and opens the popup. Both button handlers read
 * the same copy, so they need a Show before them, and either answer closes the popup.
 */
#include "presentation/shop/OfferingPopUp.h"

#include "control/commands/CommandPackage.h"
#include "engine/text/Format.h"
#include "model/text/TranslationData.h"
#include "model/util/ViewUtility.h"

namespace fm {

using namespace ViewUtility;

void OfferingPopUp::Init(CommandController& controller) {
  InitPopUp(controller, "OfferingPopUp");
  OnClick(*cancelButton, [this] { onCancelButtonPressed(); });
  OnClick(*yesButton, [this] { onBuyButtonPressed(); });
}

void OfferingPopUp::Show(const PackageData& pd) {
  currentPackageData = pd;
  RefreshContent();
  popup.Open();
}

void OfferingPopUp::RefreshContent() {
  const PackageData& pd = *currentPackageData;
  SetText(*titleText, Texts().Booster_SpecialOffer_Ribbon);
  SetText(*descriptionText,
          Format("Offering Name: {0}\n\nOffering Phase: {1}\n\nReward: {2}\n\nPrice: {3}\n\nPurchase offer?",
                 pd.PackageID, pd.OfferingID, pd.GetAllRewardString(), pd.PriceValue));
  SetText(*cancelButtonText, Texts().Window_Booster_Use_Button_No);

  // What costs no crystals is sold by the store, which names its own price.
  const bool forCrystals = pd.PriceValue > 0;
  // A PriceValue of 50 puts "50" on the button beside the price icon, while 0 puts the navigator
  // text there and hides the icon.
  SetText(*yesButtonText, forCrystals ? ToText(pd.PriceValue) : Texts().Booster_SpecialOffer_PriceNavigator);
  ActiveState(*priceIcon, forCrystals);
}

void OfferingPopUp::onBuyButtonPressed() {
  CommandPackage::TriggerPackageOfferAccepted(*cc, *currentPackageData);
  Hide();
}

void OfferingPopUp::onCancelButtonPressed() {
  CommandPackage::TriggerPackageOfferRefused(*cc, *currentPackageData);
  Hide();
}

}  // namespace fm
