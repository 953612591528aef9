/*
 * Draws one shop tile and keeps its price and buttons current. Init copies the item's config for
 * drawing, while buying and the check for it go by shop position, so the shop's order must stay as
 * it was at Init. Crystal changes, purchases, page openings and language changes each trigger a
 * redraw, and a tap hands over to the confirmation pop-up.
 */
#include "presentation/shop/BoosterItemWidget.h"

#include "control/commands/CommandAssets.h"
#include "control/commands/CommandBoosterItem.h"
#include "model/text/TranslationData.h"
#include "model/util/ViewUtility.h"
#include "presentation/SpawnManager.h"
#include "presentation/shop/BoosterConfirmationPopup.h"
#include "presentation/shop/PowerUpShopPage.h"

namespace fm {

using namespace ViewUtility;

BoosterItemType BoosterItemWidget::GetItemTypeGeneral(BoosterItemType itemType) {
  using enum BoosterItemType;
  // Two kinds share another's tab: PermanentSpeedMultiplier goes under PermanentEarningMultiplier,
  // and VipCooldown under AdWatchBoost. Any other kind is its own tab.
  if (itemType == PermanentSpeedMultiplier) return PermanentEarningMultiplier;
  return itemType == VipCooldown ? AdWatchBoost : itemType;
}

void BoosterItemWidget::Init(CommandController& controller, int idx) {
  Attach(controller);
  _idx = idx;
  // The bounds check throws for a position outside the shop.
  _boosterConfig = World().boosterItemConfigsShop.at(static_cast<std::size_t>(idx));
  RefreshOnLanguageChange();
  cc->OnCrystalChanged.AddListener([this] { UpdateLayout(); });
  cc->OnBoosterPurchased.AddListener([this] { CheckIsBoosterPurchasable(); });
  // The shop page must exist before any tile is initialised.
  Spawner().powerUpShopPage->OnPageShown.AddListener([this] { UpdateLayout(); });
  OnClick(*buyButton, [this] { OnTapped(); });
  OnClick(*buyButtonInner, [this] { OnTapped(); });
  RefreshText();
}

void BoosterItemWidget::RefreshText() {
  SetText(*descriptionText, _boosterConfig.PrintName());
  UpdateBoosterImage();
  UpdateLayout();
}

void BoosterItemWidget::UpdateBoosterImage() {
  if (SpritePtr sprite = CommandAssets::AssetSprite_Booster(*cc, _boosterConfig)) boosterImage->SetSprite(sprite);
}

void BoosterItemWidget::UpdateLayout() {
  SetText(*rewardText, _boosterConfig.PrintReward());
  CheckIsBoosterPurchasable();
}

void BoosterItemWidget::CheckIsBoosterPurchasable() {
  const bool canBuy = CommandBoosterItem::CanBuyBoosterItem(*cc, _idx);
  SetInteract(*buyButton, canBuy);
  SetInteract(*buyButtonInner, canBuy);

  // A multiplier of 1 means that no ad boost has been bought. At 2, say, the price gives way to
  // the owned label and its icon is hidden.
  const bool owned =
      _boosterConfig.boosterItemType == BoosterItemType::AdWatchBoost && cc->player.adsMultiplierBooster != 1;
  SetText(*priceText, owned ? Texts().Window_Booster_Owned : _boosterConfig.PrintPrice());
  ActiveState(*priceIcon, !owned);
}

void BoosterItemWidget::ShowHide(BoosterItemType itemType) {
  CheckIsBoosterPurchasable();
  // The tab is compared with the item's general type, so a VipCooldown tile shows on the
  // AdWatchBoost tab. Asking for the Caretaker tab hides every tile.
  ActiveState(*this,
              itemType != BoosterItemType::Caretaker && itemType == GetItemTypeGeneral(_boosterConfig.boosterItemType));
}

void BoosterItemWidget::OnTapped() {
  World().TrackBoosterTapped(_boosterConfig.boosterType);
  Spawner().boosterConfirmationPopup->Show(_idx);
}

}  // namespace fm
