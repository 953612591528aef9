/*
 * Runs the booster page: Init wires the tabs and events, a tab click records its type in tabState,
 * and ShowHideBoosterItem redraws the body from that state. The caretaker tab shows cards from the
 * spawner's special list, and the other tabs pass their type to the spawner's booster tiles. Texts
 * are refreshed separately, so a purchase or a load has to run both.
 */
#include "presentation/shop/PowerUpShopPage.h"

#include "control/commands/CommandPage.h"
#include "engine/core/Numeric.h"
#include "engine/text/Format.h"
#include "model/text/TranslationData.h"
#include "model/util/ViewUtility.h"
#include "presentation/SpawnManager.h"
#include "presentation/caretakers/CaretakerSelector.h"
#include "presentation/shop/BoosterItemWidget.h"

namespace fm {

using namespace ViewUtility;

void PowerUpShopPage::Init(CommandController& controller) {
  Attach(controller);
  RunOnClick(*closeButton, CommandPage::ClickPowerUpShopPage);
  RefreshOnLanguageChange();
  cc->OnCrystalChanged.AddListener([this] { OnCrystalChanged(); });
  cc->OnMilestoneCalculated.AddListener([this] { RefreshText(); });
  // ShowHideBoosterItem returns early while the page's node is inactive, so whatever changed in
  // the meantime reaches the body through this listener.
  OnPageShown.AddListener([this] { ShowHideBoosterItem(); });
  OnPageClosed.AddListener([this] { ReturnFigures(); });

  using enum BoosterItemType;
  using Counters = WorldUsageCounters;
  BindTab(*tabTimewarpButton, *tabTimewarpActive, TimeWarp, &Counters::boosterTimeWarpPageCount);
  BindTab(*tabSpecialButton, *tabSpecialActive, Caretaker, &Counters::boosterCareTakerPageCount);
  BindTab(*tabPermanentButton, *tabPermanentActive, PermanentEarningMultiplier, &Counters::boosterMultipliersPageCount);
  BindTab(*tabMiscButton, *tabMiscActive, AdWatchBoost, &Counters::boosterMiscPageCount);

  for (EventManager* event : {&cc->OnBoosterPurchased, &cc->OnAfterLoad}) {
    event->AddListener([this] {
      RefreshText();
      ShowHideBoosterItem();
    });
  }
  RefreshText();
}

void PowerUpShopPage::BindTab(Button& button, Node& overlay, BoosterItemType type, int WorldUsageCounters::*counter) {
  // The overlay is captured by reference and must live as long as the button can be clicked. All
  // four overlays go off before the chosen one goes on, so the handler need not know which tab was
  // lit before.
  OnClick(button, [this, &overlay, type, counter] {
    CountUp(World().*counter);
    HideAllTabActive();
    overlay.SetActive(true);
    tabState = type;
    ShowHideBoosterItem();
  });
}

void PowerUpShopPage::RefreshText() {
  OnCrystalChanged();
  SetText(*titleText, Texts().Window_Booster_Header);
  SetText(*multiplierLabel, Texts().Window_Booster_Total_Multiplier);
  SetText(*speedLabel, Texts().Window_Booster_Total_Speed);
  SetText(*multiplierText, Format("x{0:0.#}", World().permanentProfitMultiplier));
  SetText(*speedText, Format("x{0:0.#}", World().permanentSpeedMultiplier));
  SetText(*tabTimeWrapText, Texts().Window_Booster_TabName_TimeWarp);
  SetText(*tabSpecialText, Texts().Window_Booster_TabName_SpecialCaretaker);
  SetText(*tabPermanentText, Texts().Window_Booster_TabName_PermanentMultiplier);
  SetText(*tabMiscText, Texts().Window_Booster_TabName_Misc);
}

void PowerUpShopPage::OnCrystalChanged() {
  SetText(*crystalText, ToText(cc->player.currentCrystal));
}

void PowerUpShopPage::HideAllTabActive() {
  for (const Handle<Node>& overlay : {tabTimewarpActive, tabSpecialActive, tabPermanentActive, tabMiscActive}) {
    overlay->SetActive(false);
  }
}

void PowerUpShopPage::ShowHideBoosterItem() {
  if (!GetNode().ActiveSelf()) return;
  const bool special = tabState == BoosterItemType::Caretaker;
  ActiveState(*specialScroll, special);
  ActiveState(*boosterScroll, !special);

  std::string_view notice;
  if (special) {
    if (!ShowSpecialCaretakers()) notice = Texts().Window_Booster_Notice_AllHired;
  } else {
    for (const Handle<BoosterItemWidget>& tile : Spawner().boosterItemWidgetsList) tile->ShowHide(tabState);
    if (World().TotalEarningEstimated() == 0) notice = Texts().Window_Booster_Notice_NoEarning;
  }
  SetText(*noticeText, notice);
  ActiveState(*noticeText, !notice.empty());
  // On the other tabs a notice means that nothing is being earned, so the text alone is not enough
  // to bring up the all-hired picture.
  ActiveState(*allHiredPicture, special && !notice.empty());
}

bool PowerUpShopPage::ShowSpecialCaretakers() {
  bool anyForHire = false;
  for (const Handle<CaretakerSelector>& card : Spawner().boosterSpecialWidgetList) {
    // The card's own record may be from before a load, or from another world.
    const std::shared_ptr<VipData>& fixed = card->fixedVipDataForBoosters;
    // The card's record serves only as a source for the booster type. The entry found under that
    // type in the current world decides: no record, no match or an entry already purchased hides
    // the card.
    const auto vip = fixed ? World().vipList.getVipData_ByBooster(fixed->premiumBoosterType) : nullptr;
    if (!vip || vip->isPurchased) {
      card->Hide();
      continue;
    }
    card->Show(*vip);
    // One card on show is enough. With none, or with an empty list, the result is false and the
    // caller puts up the all-hired notice.
    anyForHire = true;
  }
  return anyForHire;
}

void PowerUpShopPage::ReturnFigures() {
  for (const Handle<CaretakerSelector>& card : Spawner().boosterSpecialWidgetList) card->ReturnFigure();
}

}  // namespace fm
