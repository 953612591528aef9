// The booster shop: four tabs of things to buy with crystals, under the multipliers bought so far.
#pragma once

#include "presentation/Presenter.h"
#include "presentation/shop/BoosterOfferingWidget.h"

namespace fm {

// Holds the page's widgets and the one piece of state that picks its contents. The tabs come in
// matching sets of button, label and active overlay.
class PowerUpShopPage final : public Page {
 public:
  void Init(CommandController& controller);
  void RefreshText() override;
  void OnCrystalChanged();
  void HideAllTabActive();
  // Shows what the chosen tab holds.
  void ShowHideBoosterItem();

  // Init listens to both events: showing the page redraws its body, and closing it makes the
  // caretaker cards return their figures.
  EventManager OnPageShown;
  EventManager OnPageClosed;
  // Changed by a tab click and not reset when the page closes, so the body is redrawn for the same
  // tab on reopening.
  BoosterItemType tabState = BoosterItemType::TimeWarp;

  Handle<Button> closeButton, tabTimewarpButton, tabSpecialButton, tabPermanentButton, tabMiscButton;
  Handle<Label> tabTimeWrapText, tabSpecialText, tabPermanentText, tabMiscText;
  Handle<Node> tabTimewarpActive, tabSpecialActive, tabPermanentActive, tabMiscActive;
  Handle<Label> titleText, crystalText, multiplierLabel, speedLabel, multiplierText, speedText, noticeText;
  Handle<Node> widgetTransform, widgetTransformSpecial, boosterScroll, specialScroll, allHiredPicture;
  Handle<BoosterOfferingWidget> boosterOfferingWidget;
  TEMPLATE_FIELDS(closeButton, tabTimewarpButton, tabSpecialButton, tabPermanentButton, tabMiscButton, tabTimeWrapText,
                  tabSpecialText, tabPermanentText, tabMiscText, tabTimewarpActive, tabSpecialActive,
                  tabPermanentActive, tabMiscActive, titleText, crystalText, multiplierLabel, speedLabel,
                  multiplierText, speedText, noticeText, widgetTransform, widgetTransformSpecial, boosterScroll,
                  specialScroll, allHiredPicture, boosterOfferingWidget)

 private:
  // `counter` is a pointer to a member rather than a reference, so each click is counted in
  // whichever world is current at that time.
  void BindTab(Button& button, Node& overlay, BoosterItemType type, int WorldUsageCounters::*counter);
  // Whether anyone is left to hire.
  bool ShowSpecialCaretakers();
  void ReturnFigures();
};

}  // namespace fm
