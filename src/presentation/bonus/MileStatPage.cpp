/*
 * Switches between three panels, each shown with its own tab. A tab click brings its panel to the
 * front and then refreshes it, so the panel is up to date when it appears. Tabs and panels are
 * paired by index: 0 milestones, 1 statistics, 2 leaderboard.
 */
#include "presentation/bonus/MileStatPage.h"

#include "control/commands/CommandPage.h"
#include "engine/core/Numeric.h"
#include "model/text/TranslationData.h"
#include "model/util/ViewUtility.h"

namespace fm {

using namespace ViewUtility;

void MileStatPage::Init(CommandController& controller) {
  Attach(controller);
  GetNode().SetActive(false);
  RunOnClick(*closeButton, CommandPage::ClickStatisticsPage);
  OnClick(*milestoneInactiveButton, [this] { ClickMilestoneTab(); });
  OnClick(*statisticsInactiveButton, [this] { ClickStatisticsTab(); });
  OnClick(*leaderboardInactiveButton, [this] { ClickLeaderboardTab(); });
  // Both lists need the same order, and must be filled before the ClickMilestoneTab below, which
  // indexes them.
  buttons = {milestoneTab, statisticsTab, leaderboardTab};
  panels = {milestonePanel->GetNode(), statisticsPanel->GetNode(), leaderboardPanel->GetNode()};

  milestonePanel->Init(controller);
  statisticsPanel->Init(controller);
  leaderboardPanel->Init(controller);
  RefreshOnLanguageChange();
  ClickMilestoneTab();
}

void MileStatPage::ClickMilestoneTab() {
  // Init opens the first tab through this method, so the count includes that call.
  CountUp(cc->player.userOpenMilestoneTab);
  MoveToFront(0);
  milestonePanel->RefreshText();
}

void MileStatPage::ClickStatisticsTab() {
  CountUp(cc->player.userOpenStatisticTab);
  MoveToFront(1);
  statisticsPanel->RefreshText();
}

void MileStatPage::ClickLeaderboardTab() {
  MoveToFront(2);
  leaderboardPanel->RefreshText();
}

void MileStatPage::MoveToFront(int idx) {
  // An index outside the lists would hide all the panels.
  for (int i = 0; i < std::ssize(panels); ++i) {
    ActiveState(*buttons[i], i == idx);
    ActiveState(*panels[i], i == idx);
  }
}

void MileStatPage::RefreshText() {
  SetText(*titleText, Texts().Main_MenuIcon_Info);
  SetText(*milestoneTabLabel, Texts().Window_Badge_Header);
  SetText(*milestoneInactiveLabel, Texts().Window_Badge_Header);
  SetText(*statisticsTabLabel, Texts().Window_Summary_Header);
  SetText(*statisticsInactiveLabel, Texts().Window_Summary_Header);
  // Hidden panels are refreshed too, so a change of language leaves no old text behind.
  milestonePanel->RefreshText();
  statisticsPanel->RefreshText();
  leaderboardPanel->RefreshText();
}

}  // namespace fm
