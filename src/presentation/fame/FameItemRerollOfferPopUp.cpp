/*
 * Shows a memento that has just been obtained and lets the player either close the popup or watch
 * an advert for another draw into the same slot. Show stores the memento and the slot number, and
 * RefreshText and OnClickAd then work from that stored state.
 */
#include "presentation/fame/FameItemRerollOfferPopUp.h"

#include "control/commands/Advert.h"
#include "control/commands/CommandAssets.h"
#include "control/commands/CommandFameItemPoint.h"
#include "model/text/EnumTranslator.h"
#include "model/text/TranslationData.h"
#include "model/util/ViewUtility.h"
#include "presentation/SpawnManager.h"
#include "presentation/fame/ChooseFameItemPopup.h"
#include "presentation/fame/MementoLabels.h"

namespace fm {

using namespace ViewUtility;

void FameItemRerollOfferPopUp::Init(CommandController& controller) {
  InitPopUp(controller, "FameItemRerollOfferPopUp");
  CloseOnClick(*ConfirmButton);
  OnClick(*WatchAdButton, [this] { OnClickAd(); });
}

void FameItemRerollOfferPopUp::RefreshText() {
  SetText(*titleText, Texts().Window_Memento_Select_Ad_Header);
  SetText(*ConfirmButtonText, Texts().Window_Memento_Select_Ad_Button_Keep);
  SetText(*RerollButtonText, Texts().Window_Memento_Select_Ad_Button_Redraw_Top);
  SetText(*WatchAdButtonText, Texts().Window_Memento_Select_Ad_Button_Redraw_Bottom);
  // Until the first Show there is no memento, so only the fixed captions can be written.
  if (!obtainedMemento) return;
  MementoLabels::SetRarity(*MementoRarity, *obtainedMemento);
  SetText(*MementoEffect, EnumTranslator::X(*obtainedMemento));
}

void FameItemRerollOfferPopUp::Show(int slotNumber, std::shared_ptr<FameItemData> fameItemData) {
  if (!fameItemData) return;
  obtainedMemento = std::move(fameItemData);
  targetSlot = slotNumber;
  popup.Open();
  // Has to follow the assignment of obtainedMemento, because the rarity and effect labels are
  // filled from it.
  RefreshText();
  MementoIcon->SetOverrideSprite(CommandAssets::AssetSprite_Memento(*cc, *obtainedMemento));
}

void FameItemRerollOfferPopUp::OnClickAd() {
  // The slot is copied into the callback, so a later Show that changes targetSlot cannot turn this
  // redraw towards another slot.
  const auto redrawForFree = [this, slot = targetSlot] {
    const auto compare = [this, slot] { Spawner().chooseFameItemPopup->Show(slot, false); };
    CommandFameItemPoint::CraftFameItem(*cc, slot, compare, true);
    popup.Close();
  };
  WatchAdvert(*cc, VideoAdsSource::RerollMemento, redrawForFree, [this] { popup.Close(); });
}

}  // namespace fm
