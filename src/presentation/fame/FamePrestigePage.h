// The fame page: the player's fame and crystals over two tabs, mementos and renovation.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class FameItemPanel;
class PrestigePanel;

class FamePrestigePage final : public Page {
 public:
  enum class Tab { Mementos, Renovation };

  // Both panels must exist by now.
  void Init(CommandController& controller);
  void RefreshText() override;
  void UpdateCurrentCrystal();
  void UpdateCurrentFamePoint();

  void ClickFameItemTab();
  void ClickPrestigeTab();
  // Reopens the tab chosen last, which also shows its panel again.
  void ResetLastTab();
  // Leaves neither tab visible, so the caller must turn the right nodes on afterwards, as MarkTab
  // does.
  void HideAllTab();

  Handle<Node> activeFameItemTab, activePrestigeTab, pageHolder;
  Handle<Button> fameItemTabButton, prestigeTabButton, closeButton;
  Handle<Label> titleText, crystalDisplay, fameDisplay;
  Handle<Label> fameItemTabText, famePrestigeTabText, fameItemTabActiveText, famePrestigeTabActiveText;
  TEMPLATE_FIELDS(activeFameItemTab, activePrestigeTab, pageHolder, fameItemTabButton, prestigeTabButton, closeButton,
                  titleText, crystalDisplay, fameDisplay, fameItemTabText, famePrestigeTabText, fameItemTabActiveText,
                  famePrestigeTabActiveText)

 private:
  void Adopt(Node& panel);
  // The chosen look and the other tab's button belong to different tabs. Passing both from the
  // same tab would leave no way to the other one.
  void MarkTab(Tab tab, Node& chosenLook, Button& otherTab);

  Handle<FameItemPanel> fameItemPanel;
  Handle<PrestigePanel> prestigePanel;
  // Written by MarkTab and read by ResetLastTab.
  Tab lastTabState = Tab::Mementos;
};

}  // namespace fm
