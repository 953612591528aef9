/*
 * Runs the pop-up that shows one business's caretaker, lists the unassigned ones and hires new
 * ones. Show picks the business, and RefreshList then rebuilds the view: it hands back the
 * figures, shows the assigned caretaker, settles the tab and filter, collects the matching
 * caretakers into shownlist and puts them on cards. Taps on tabs and filters lead to the same
 * rebuild, as do the events for changed or reloaded caretakers. It works from businessId,
 * isShowingPremium and currentFilter, so these must be set before it runs.
 */
#include "presentation/caretakers/CaretakerPopup.h"

#include <algorithm>
#include <array>

#include "control/commands/Advert.h"
#include "control/commands/CommandAssets.h"
#include "control/commands/CommandVip.h"
#include "engine/core/Numeric.h"
#include "model/text/TextUtility.h"
#include "model/text/TranslationData.h"
#include "model/util/ViewUtility.h"
#include "presentation/MoneyText.h"
#include "presentation/SpawnManager.h"
#include "presentation/caretakers/SellCaretakerPopup.h"

namespace fm {

using namespace ViewUtility;

namespace {

// In the order of the filter buttons.
constexpr std::array arrayOfCaretakerBuffs = {BuffType::IncreaseSpeedOneBusiness, BuffType::IncreaseProfitOneBusiness,
                                              BuffType::ReduceUpgradeCostOneBusiness};

}  // namespace

void CaretakerPopup::Init(CommandController& controller) {
  InitPopUp(controller, "CaretakerPopup");
  AssignedSelector->Init(controller, true);
  OnClick(*AssignedSelector->SwitchOrBoostButton, [this] { CommandVip::ActivateSelectedVipSkill(*cc, businessId); });
  OnClick(*GachaButton, [this] { GachaAndFilter(); });
  // The figures go back in the callback of the closing, so the portraits need not vanish at the
  // tap.
  OnClick(*CloseButton, [this] { popup.Close([this] { returnAll(); }); });
  OnClick(*prevBusinessButton, [this] { ShiftBusiness(-1); });
  OnClick(*nextBusinessButton, [this] { ShiftBusiness(1); });
  BindTabs();

  RefreshOnLanguageChange();
  cc->OnMoneyChanged.AddListener([this] { UpdateGachaButton(); });
  for (EventManager* event : {&cc->OnVipChanged, &cc->OnAfterLoad, &cc->OnAfterCleanState}) {
    event->AddListener([this] { RefreshList(); });
  }
  SwitchTab_BySpecial_ByHasFilter(false, false);
}

// A tap on the chosen tab does nothing.
void CaretakerPopup::BindTabs() {
  // The skill buttons come first in filterButtons, in the order of arrayOfCaretakerBuffs; the
  // special tab's button is the last, and is bound below through back().
  for (std::size_t i = 0; i < arrayOfCaretakerBuffs.size(); ++i) {
    OnClick(*filterButtons.at(i), [this, skill = arrayOfCaretakerBuffs[i]] {
      if (skill == currentFilter) return;
      SwitchTab_BySpecial_ByHasFilter(false, true);
      ChangeFilter(skill);
    });
  }
  const auto bind = [this](Button& tab, bool special, bool hasFilter) {
    OnClick(tab, [=, this] {
      if (special != isShowingPremium) SwitchTab_BySpecial_ByHasFilter(special, hasFilter);
    });
  };
  bind(*filterButtons.back(), true, true);
  bind(*unfilteredButtons.front(), false, false);
  bind(*unfilteredButtons.back(), true, false);
}

void CaretakerPopup::Show(int inBusinessId) {
  businessId = inBusinessId;
  // Has to come first, because RefreshList does nothing while the node is inactive.
  popup.Open();
  RefreshText();
  RefreshList();
}

void CaretakerPopup::RefreshText() {
  const TranslationData& texts = Texts();
  const BusinessData* business = businessId > 0 ? World().BusinessDataById(businessId) : nullptr;
  SetText(*Title, Format(texts.Window_Caretaker_Title, TextUtility::BusinessNames(business)));
  SetText(*assignedLabel, texts.Window_Caretaker_Active_Header);
  SetText(*noCaretakerAssignedLabel, texts.Window_Caretaker_NoCaretaker);
  SetText(*emptyListLabel, texts.Window_Caretaker_EmptyList);
  SetText(*hireButtonText, texts.Caretaker_Button_Hire);
  SetText(*caretakerCountLabel, texts.Window_Caretaker_Total_Hired);
  SetText(*unfilteredButtonLabels.front(), texts.Window_Caretaker_TabTitle_Unassigned);
  SetText(*unfilteredButtonLabels.back(), texts.Window_Caretaker_TabTitle_SpecialCaretaker);

  const std::array filterNames = {&texts.Window_Caretaker_TabTitle_Speed, &texts.Window_Caretaker_TabTitle_Profit,
                                  &texts.Window_Caretaker_TabTitle_Discount,
                                  &texts.Window_Caretaker_TabTitle_SpecialCaretaker};
  for (std::size_t i = 0; i < filterNames.size(); ++i) SetText(*filterButtonLabels.at(i), *filterNames[i]);
}

void CaretakerPopup::SwitchTab_BySpecial_ByHasFilter(bool special, bool hasFilter) {
  CountUp(special ? World().caretakerPageSpecialTabTapped : World().caretakerPageUnassignedTabTapped);
  isShowingPremium = special;
  // A skill button calls ChangeFilter right after this, which rebuilds and scrolls the list; doing
  // so here too would be extra work with the old filter.
  if (hasFilter && !special) return;
  RefreshList();
  (special ? specialVipListHolder : normalVipListHolder)->ScrollTo(0);
}

void CaretakerPopup::ChangeFilter(BuffType skill) {
  currentFilter = skill;
  RefreshList();
  normalVipListHolder->ScrollTo(0);
}

// Steps to the nearest bought business in the given direction and wraps at both ends: of five
// businesses, index 4 plus 1 becomes 0, and index 0 minus 1 becomes 4. An unknown id starts one
// past the last, from where a step either way lands on a valid index. The loop makes at most one
// full round, so it comes back to the same business if no other is bought, and does nothing if
// none is.
void CaretakerPopup::ShiftBusiness(int direction) {
  const auto& businesses = World().businessDatas;
  const std::ptrdiff_t count = std::ssize(businesses);
  std::ptrdiff_t index = std::ranges::find(businesses, businessId, &BusinessData::id) - businesses.begin();
  for (std::ptrdiff_t step = 0; step < count; ++step) {
    index += direction;
    if (index < 0) index = count - 1;
    if (index >= count) index = 0;
    const BusinessData& business = *businesses[static_cast<std::size_t>(index)];
    if (business.HasBought()) return Show(business.id);
  }
}

void CaretakerPopup::RefreshList() {
  if (!GetNode().ActiveSelf()) return;
  // Comes before any figure is shown again: a special caretaker has a single one, which may have
  // to move between a card and the assigned place.
  returnAll();
  ShowAssigned();
  ShowTabs();
  // Has to follow ShowTabs, which may change currentFilter.
  ResetShownList();
  ShowCards();
  UpdatePriceTag();
  PrintAmountOfCaretakers();
}

void CaretakerPopup::returnAll() {
  for (const Handle<CaretakerSelector>& card : specialSelectors) card->ReturnFigure();
  AssignedSelector->ReturnFigure();
}

void CaretakerPopup::ShowAssigned() {
  const std::shared_ptr<VipData> vip = World().vipList.ActiveVipByBusiness(businessId);
  ActiveState(*noCaretakerAssignedLabel, !vip);
  ActiveState(*zoneIcon, vip != nullptr);
  if (!vip) return AssignedSelector->Hide();
  AssignedSelector->Show(*vip);
  zoneIcon->SetOverrideSprite(CommandAssets::AssetSprite_BusinessIcon(*cc, businessId));
}

void CaretakerPopup::ShowTabs() {
  // Below kFilterFrom caretakers, or on the special tab, the filter is cleared to Invalid.
  // Otherwise the normal tab needs a skill, and falls back to profit if none is chosen.
  const bool filtered = World().vipList.numberOfVip() >= kFilterFrom;
  if (!filtered || isShowingPremium) {
    currentFilter = BuffType::Invalid;
  } else if (currentFilter == BuffType::Invalid) {
    currentFilter = BuffType::IncreaseProfitOneBusiness;
  }

  ActiveState(*filterButtonsHolder, filtered);
  ActiveState(*unfilteredButtonsHolder, !filtered);
  for (std::size_t i = 0; i < arrayOfCaretakerBuffs.size(); ++i) {
    ActiveState(*selectedFilterButtons.at(i), currentFilter == arrayOfCaretakerBuffs[i]);
  }
  ActiveState(*selectedFilterButtons.back(), isShowingPremium);
  ActiveState(*selectedUnfilteredButtons.front(), !isShowingPremium);
  ActiveState(*selectedUnfilteredButtons.back(), isShowingPremium);
  ActiveState(*normalVipListHolder, !isShowingPremium);
  ActiveState(*specialVipListHolder, isShowingPremium);
  ActiveState(*bottomPanel, !isShowingPremium);
}

void CaretakerPopup::ResetShownList() {
  const auto& owned = World().vipList.owned;
  shownlist.clear();
  // The list is walked from the back, so the last caretaker in owned gets the first card. An
  // isManagerOf below 0 means that the caretaker has no business.
  std::copy_if(owned.rbegin(), owned.rend(), std::back_inserter(shownlist), [this](const auto& vip) {
    return vip->isManagerOf < 0 && vip->premium == isShowingPremium && vip->OwnBuff(currentFilter);
  });
}

void CaretakerPopup::ShowCards() {
  Cards& cards = activeList();
  // Cards are added when too few and hidden when too many, so a list that shrinks from 8 to 5
  // keeps three for later.
  while (cards.size() < shownlist.size()) {
    cards.emplace_back(isShowingPremium ? Spawner().SpawnSpecialVipSelector() : Spawner().SpawnVipSelector());
  }
  for (std::size_t i = 0; i < shownlist.size(); ++i) {
    cards[i]->Show(*shownlist[i]);
    BindCard(*cards[i], shownlist[i]);
  }
  for (std::size_t i = shownlist.size(); i < cards.size(); ++i) cards[i]->Hide();
  ActiveState(*emptyListLabel, shownlist.empty());
}

void CaretakerPopup::BindCard(CaretakerSelector& card, const std::shared_ptr<VipData>& vip) {
  // Each handler shares ownership of the caretaker, so the pointer stays valid even if the
  // caretaker leaves the list. A reused card has to be bound again, or its buttons would act on
  // the one it showed before.
  OnClick(*card.SwitchOrBoostButton, [this, vip] { Assign(vip); });
  OnClick(*card.SellButton, [this, vip] { Spawner().sellCaretakerPopup->Show(vip); });
  OnClick(*card.BuyButton, [this, vip] { CommandVip::ShowPurchaseLegendaryWarning(*cc, *vip); });
}

// The position is looked up only now, because a load or a sale moves caretakers in the list.
void CaretakerPopup::Assign(const std::shared_ptr<VipData>& vip) {
  const auto& owned = World().vipList.owned;
  const auto position = std::ranges::find(owned, vip);
  // The caretaker has left the list, so there is nothing to assign, and the rebuild removes its
  // outdated card.
  if (position == owned.end()) return RefreshList();
  CommandVip::SetVipAsManager(*cc, businessId, static_cast<int>(position - owned.begin()));
}

void CaretakerPopup::DoUpdate() {
  const Cards& cards = activeList();
  for (std::size_t i = 0; i < shownlist.size() && i < cards.size(); ++i) cards[i]->UpdateTimers(*shownlist[i]);
  if (const auto vip = World().vipList.ActiveVipByBusiness(businessId)) AssignedSelector->UpdateTimers(*vip);
}

void CaretakerPopup::GachaAndFilter() {
  // The business is copied at the tap, because an advert ends later and the arrows may have
  // changed businessId by then.
  const auto hire = [this, id = businessId](bool fromAd) {
    SetFilterIfApplicable(CommandVip::GachaVip(*cc, id, fromAd));
  };
  if (!CommandVip::NextGachaWillBeAD(*cc)) return hire(false);

  const auto offerForMoney = [this] {
    World().vipList.LastVideoFailed = true;
    UpdatePriceTag();
  };
  WatchAdvert(
      *cc, VideoAdsSource::GachaCaretaker, [hire] { hire(true); }, offerForMoney);
}

// Brings the new caretaker into view.
void CaretakerPopup::SetFilterIfApplicable(const std::shared_ptr<VipData>& hired) {
  // Without a newcomer there is nothing to bring into view, and on the special tab the normal list
  // is hidden.
  if (!hired || isShowingPremium) return;
  const auto has = [&](BuffType skill) { return hired->OwnBuff(skill); };
  const auto firstSkill = std::ranges::find_if(arrayOfCaretakerBuffs, has);
  // With the profit filter on, a newcomer who has only the speed skill switches it to speed; one
  // who has profit leaves it, and the list just scrolls to the top. Among several skills the first
  // in button order decides.
  if (!has(currentFilter) && firstSkill != arrayOfCaretakerBuffs.end()) return ChangeFilter(*firstSkill);
  normalVipListHolder->ScrollTo(0);
}

void CaretakerPopup::UpdatePriceTag() {
  const bool advert = CommandVip::NextGachaWillBeAD(*cc);
  SetText(*PriceTag, advert ? Texts().Caretaker_Button_Hire_WatchAd : OneLineDollars(World().GetGachaCost()));
  ActiveState(*watchVideoIcon, advert);
  // The sprites are exchanged only on a change: a second swap undoes the first, so repeating it
  // for the same answer would put the wrong pressed sprite on the button. NextGachaIsAD records
  // which state the button shows now.
  if (advert != NextGachaIsAD) {
    NextGachaIsAD = advert;
    ToggleSprite(*GachaButton, gachaWillBeAdSprite, advert);
    std::swap(GachaButton->pressedSprite, gachaWillBeAdPressedSprite);
  }
  UpdateGachaButton();
}

void CaretakerPopup::UpdateGachaButton() {
  if (!GetNode().ActiveSelf()) return;
  const VipList& vips = World().vipList;
  // A full list blocks hiring by advert too: 20 caretakers at a capacity of 20 disable the button
  // whatever the money.
  SetInteract(*GachaButton, (NextGachaIsAD || World().CanBuyVip()) && vips.numberOfVip() < vips.capacity);
}

void CaretakerPopup::PrintAmountOfCaretakers() {
  SetText(*caretakerCount, Format("{0}/{1}", World().vipList.numberOfVip(), World().vipList.capacity));
}

}  // namespace fm
