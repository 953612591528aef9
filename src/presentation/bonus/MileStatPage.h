// The page of milestones, statistics and the leaderboard, a tab each.
#pragma once

#include "presentation/Presenter.h"
#include "presentation/bonus/LeaderboardPanel.h"
#include "presentation/bonus/MilestonePanel.h"
#include "presentation/bonus/StatisticsPanel.h"

namespace fm {

class MileStatPage final : public Page {
 public:
  void Init(CommandController& controller);
  void RefreshText() override;
  void ClickMilestoneTab();
  void ClickStatisticsTab();
  void ClickLeaderboardTab();
  void MoveToFront(int idx);

  Handle<Button> closeButton;
  // A chosen tab lies over its inactive button.
  Handle<Button> milestoneTab, statisticsTab, leaderboardTab;
  Handle<Button> milestoneInactiveButton, statisticsInactiveButton, leaderboardInactiveButton;
  Handle<Label> titleText, milestoneTabLabel, statisticsTabLabel, milestoneInactiveLabel, statisticsInactiveLabel;
  Handle<MilestonePanel> milestonePanel;
  Handle<StatisticsPanel> statisticsPanel;
  Handle<LeaderboardPanel> leaderboardPanel;
  TEMPLATE_FIELDS(closeButton, milestoneTab, statisticsTab, leaderboardTab, milestoneInactiveButton,
                  statisticsInactiveButton, leaderboardInactiveButton, titleText, milestoneTabLabel, statisticsTabLabel,
                  milestoneInactiveLabel, statisticsInactiveLabel, milestonePanel, statisticsPanel, leaderboardPanel)

 private:
  // In the order of the tabs.
  std::vector<Handle<Button>> buttons;
  std::vector<Handle<Node>> panels;
};

}  // namespace fm
