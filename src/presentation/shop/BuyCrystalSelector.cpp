/*
 * Ties one shop row to a store slot in Init, then fills its picture, name, reward and price from
 * that slot and from the package its config names. The buy button reads the item type at the
 * moment of the click, not when the row was set up.
 */
#include "presentation/shop/BuyCrystalSelector.h"

#include "control/Main.h"
#include "control/assets/AssetManager.h"
#include "control/commands/CommandPackage.h"
#include "engine/text/Format.h"
#include "model/text/EnumTranslator.h"
#include "model/util/ViewUtility.h"
#include "services/hub/GameSupport.h"
#include "services/store/IAPHandler.h"

namespace fm {

using namespace ViewUtility;

void BuyCrystalSelector::Init(CommandController& controller, std::size_t slot) {
  Attach(controller);
  IAPHandler& store = *cc->main.gameSupport->iapHandler;
  iapItem = &store.iapItems.at(slot).value();
  OnClick(*buyButton, [this, &store] { store.PurchaseIAP(iapItem->GetIapTypeEnum()); });
  RefreshText();
}

void BuyCrystalSelector::RefreshText() {
  const PackageData* pack = CommandPackage::GetPackageData(*cc, iapItem->config.packageId);
  ActiveState(*this, pack != nullptr);
  if (!pack) return;

  // Sprite names count from 1 while the enum counts as it stands, so a type of value 0 loads
  // "crystal_pack_1".
  const auto size = static_cast<std::size_t>(iapItem->GetIapTypeEnum());
  crystalImage->SetSprite(cc->assetManager.LoadSprite("boosters", Format("crystal_pack_{0}", size + 1)));
  SetText(*packName, EnumTranslator::X(iapItem->GetIapTypeEnum()));
  SetText(*crystalAmmount, Format("Buy {0} crystals", pack->GetTotalCrystalReward()));
  SetText(*crystalPrice, iapItem->GetCurrentPrice());
}

}  // namespace fm
