/*
 * Hosts the memento and renovation panels in one page and switches between them. Init fetches both
 * panels, moves them under pageHolder and opens the memento tab. A tab click shows its own panel,
 * hides the other and ends in MarkTab, which records the choice in lastTabState. After a load,
 * ResetLastTab replays that choice. The crystal and fame displays follow their own change events.
 */
#include "presentation/fame/FamePrestigePage.h"

#include "control/commands/CommandPage.h"
#include "engine/core/Numeric.h"
#include "engine/text/Format.h"
#include "model/text/TranslationData.h"
#include "model/util/ViewUtility.h"
#include "presentation/SpawnManager.h"
#include "presentation/fame/FameItemPanel.h"
#include "presentation/fame/PrestigePanel.h"

namespace fm {

using namespace ViewUtility;

void FamePrestigePage::Init(CommandController& controller) {
  Attach(controller);
  RunOnClick(*closeButton, CommandPage::ClickFamePrestigePage);

  // Both panels have to be fetched before ClickFameItemTab and RefreshText run further down, since
  // those use the handles without a check.
  fameItemPanel = Spawner().fameItemPanel;
  Adopt(fameItemPanel->GetNode());
  OnClick(*fameItemTabButton, [this] { ClickFameItemTab(); });
  prestigePanel = Spawner().prestigePanel;
  Adopt(prestigePanel->GetNode());
  OnClick(*prestigeTabButton, [this] { ClickPrestigeTab(); });

  cc->OnCrystalChanged.AddListener([this] { UpdateCurrentCrystal(); });
  cc->OnFamePointChanged.AddListener([this] { UpdateCurrentFamePoint(); });
  // A hard reset takes the fame away without a fame event.
  cc->OnAfterCleanState.AddListener([this] { UpdateCurrentFamePoint(); });
  RefreshOnLanguageChange();
  ClickFameItemTab();
  RefreshText();
  cc->OnAfterLoad.AddListener([this] { ResetLastTab(); });
}

void FamePrestigePage::Adopt(Node& panel) {
  panel.SetParent(pageHolder);
  SetCenterFluid(panel, 0, 0, 0, 0);
}

void FamePrestigePage::RefreshText() {
  UpdateCurrentCrystal();
  UpdateCurrentFamePoint();
  SetText(*titleText, Texts().Window_Fame_Header);
  // The same header goes on the tab's button and on its active look, because MarkTab shows just
  // one of the two at a time.
  SetText(*fameItemTabText, Texts().Window_Memento_Header);
  SetText(*fameItemTabActiveText, Texts().Window_Memento_Header);
  SetText(*famePrestigeTabText, Texts().Window_Renovate_Header);
  SetText(*famePrestigeTabActiveText, Texts().Window_Renovate_Header);
  // It does not follow the money while the page is closed.
  prestigePanel->RefreshText();
}

void FamePrestigePage::UpdateCurrentCrystal() {
  SetText(*crystalDisplay, ToText(cc->player.currentCrystal));
}

void FamePrestigePage::UpdateCurrentFamePoint() {
  SetText(*fameDisplay, CurrencyTuple(World().CurrentFamePoint()).ToTMP());
}

void FamePrestigePage::ClickFameItemTab() {
  CountUp(World().drawMementoPageTabTapped);
  fameItemPanel->Show();
  prestigePanel->Hide();
  MarkTab(Tab::Mementos, *activeFameItemTab, *prestigeTabButton);
}

void FamePrestigePage::ClickPrestigeTab() {
  CountUp(World().renewVoskPageTabTapped);
  prestigePanel->Show();
  fameItemPanel->Hide();
  MarkTab(Tab::Renovation, *activePrestigeTab, *fameItemTabButton);
}

// Without an earlier click on the renovation tab, lastTabState is Mementos, so a load leads to the
// memento tab.
void FamePrestigePage::ResetLastTab() {
  lastTabState == Tab::Renovation ? ClickPrestigeTab() : ClickFameItemTab();
}

void FamePrestigePage::HideAllTab() {
  ActiveState(*activeFameItemTab, false);
  ActiveState(*activePrestigeTab, false);
  ActiveState(*fameItemTabButton, false);
  ActiveState(*prestigeTabButton, false);
}

// Starts from all four nodes hidden, so nothing of the former tab stays lit. For the memento tab,
// activeFameItemTab and prestigeTabButton come back on, while fameItemTabButton stays off and the
// chosen tab cannot be tapped again.
void FamePrestigePage::MarkTab(Tab tab, Node& chosenLook, Button& otherTab) {
  HideAllTab();
  ActiveState(chosenLook, true);
  ActiveState(otherTab, true);
  lastTabState = tab;
}

}  // namespace fm
