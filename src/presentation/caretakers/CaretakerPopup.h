// Where one business's caretaker is hired, swapped and boosted: the one on duty above, those without a post below.
#pragma once

#include "engine/ui/ScrollView.h"
#include "presentation/caretakers/CaretakerSelector.h"

namespace fm {

class CaretakerPopup final : public PopUp {
 public:
  // With this many hired caretakers, the normal tab gives way to one tab for each skill.
  static constexpr int kFilterFrom = 15;

  void Init(CommandController& controller);
  void Show(int inBusinessId);
  void RefreshText() override;
  // Rebuilds every card. While the pop-up is hidden that is left to Show.
  void RefreshList();
  // Runs the skill timers, for every fixed step.
  void DoUpdate();

  int businessId = -1;
  // Invalid stands for no filter.
  BuffType currentFilter = BuffType::Invalid;
  bool isShowingPremium = false;

  Handle<Button> GachaButton, CloseButton, nextBusinessButton, prevBusinessButton;
  Handle<CaretakerSelector> AssignedSelector;
  Handle<Label> Title, assignedLabel, noCaretakerAssignedLabel, emptyListLabel, hireButtonText, PriceTag,
      caretakerCountLabel, caretakerCount;
  // A tab's chosen look lies over it. In both rows the last tab is the special one.
  std::vector<Handle<Button>> filterButtons, unfilteredButtons;
  std::vector<Handle<Node>> selectedFilterButtons, selectedUnfilteredButtons;
  std::vector<Handle<Label>> filterButtonLabels, unfilteredButtonLabels;
  Handle<Node> filterButtonsHolder, unfilteredButtonsHolder, ScrollContent, SpecialScrollContent, bottomPanel,
      watchVideoIcon;
  Handle<ScrollView> normalVipListHolder, specialVipListHolder;
  Handle<Image> zoneIcon;
  SpritePtr gachaWillBeAdSprite, gachaWillBeAdPressedSprite;
  TEMPLATE_FIELDS(GachaButton, CloseButton, nextBusinessButton, prevBusinessButton, AssignedSelector, Title,
                  assignedLabel, noCaretakerAssignedLabel, emptyListLabel, hireButtonText, PriceTag,
                  caretakerCountLabel, caretakerCount, filterButtons, unfilteredButtons, selectedFilterButtons,
                  selectedUnfilteredButtons, filterButtonLabels, unfilteredButtonLabels, filterButtonsHolder,
                  unfilteredButtonsHolder, ScrollContent, SpecialScrollContent, bottomPanel, watchVideoIcon,
                  normalVipListHolder, specialVipListHolder, zoneIcon, gachaWillBeAdSprite, gachaWillBeAdPressedSprite)

 private:
  using Cards = std::vector<Handle<CaretakerSelector>>;

  void BindTabs();
  // The normal tab of the filter row is drawn by the ChangeFilter that follows.
  void SwitchTab_BySpecial_ByHasFilter(bool special, bool hasFilter);
  void ChangeFilter(BuffType skill);
  void ShiftBusiness(int direction);

  void ShowAssigned();
  void ShowTabs();
  void ResetShownList();
  void ShowCards();
  void BindCard(CaretakerSelector& card, const std::shared_ptr<VipData>& vip);
  void Assign(const std::shared_ptr<VipData>& vip);
  void returnAll();
  Cards& activeList() { return isShowingPremium ? specialSelectors : vipSelectors; }

  void GachaAndFilter();
  void SetFilterIfApplicable(const std::shared_ptr<VipData>& hired);
  void UpdatePriceTag();
  void UpdateGachaButton();
  void PrintAmountOfCaretakers();

  // Made as they are needed, and hidden when they are not.
  Cards vipSelectors, specialSelectors;
  // Newest first, like the cards of the active list.
  std::vector<std::shared_ptr<VipData>> shownlist;
  // Whether the hire button wears its advert look.
  bool NextGachaIsAD = false;
};

}  // namespace fm
