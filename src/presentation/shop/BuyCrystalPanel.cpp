/*
 * Builds the crystal store's rows from the store handler's items and shows the panel once they
 * exist. Init makes a first attempt at the rows and Show repeats it, so a store that becomes ready
 * later is still picked up. Crystal changes redraw the title and balance.
 */
#include "presentation/shop/BuyCrystalPanel.h"

#include "control/Main.h"
#include "engine/text/Format.h"
#include "framework/native/NativeWrapper.h"
#include "model/text/TranslationData.h"
#include "model/util/ViewUtility.h"
#include "presentation/SpawnManager.h"
#include "presentation/shop/BuyCrystalSelector.h"
#include "services/hub/GameSupport.h"
#include "services/store/IAPHandler.h"

namespace fm {

using namespace ViewUtility;

void BuyCrystalPanel::Init(CommandController& controller) {
  Attach(controller);
  cc->OnCrystalChanged.AddListener([this] { RefreshText(); });
  OnClick(*closeButton, [this] { GetNode().SetActive(false); });
  InitIapItems();
}

void BuyCrystalPanel::InitIapItems() {
  if (initialized) return;
  const GameSupport& services = *cc->main.gameSupport;
  // The flag stays false on this path, which is what lets the next Show try again.
  if (!services.iapHandler->initialized) return services.nativeWrapper->SignInToPlatformService(false);

  const auto& items = services.iapHandler->iapItems;
  // Sized to all items so that a row's index equals its store slot: if slot 1 of 3 is not for this
  // panel, crystalPacks[1] stays empty and slot 2 keeps its number.
  crystalPacks.resize(items.size());
  for (std::size_t slot = 0; slot < items.size(); ++slot) {
    if (!items[slot] || !items[slot]->IsIAPShowOnStorePopup()) continue;
    crystalPacks[slot] = Spawner().SpawnCrystalSelector();
    crystalPacks[slot]->Init(*cc, slot);
  }
  initialized = true;
}

void BuyCrystalPanel::RefreshText() {
  SetText(*titleText, Texts().Window_Store_Header);
  SetText(*crystalDisplay, ToText(cc->player.currentCrystal));
}

void BuyCrystalPanel::Show() {
  InitIapItems();
  if (!initialized) return;
  RefreshText();
  ActiveState(*practiceNote, IAPManager::IsPracticeStore());
  // The store may have named its prices only after the rows were made.
  for (const Handle<BuyCrystalSelector>& row : crystalPacks) {
    if (row) row->RefreshText();
  }
  GetNode().SetActive(true);
}

}  // namespace fm
