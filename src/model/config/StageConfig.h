// A row of the mission table: how long missions are, and what they pay, at one stage of the game.
#pragma once

#include "engine/json/Record.h"

namespace fm {

struct StageConfig {
  // The row applies until more milestones than this have been reached.
  int lessEqualMilestone = 0;
  // Levels to buy and crystals to win; one of each is drawn.
  std::vector<int> missionSpans;
  std::vector<int> rewardCrystalChances;
  // Minutes of the park's income.
  float moneyMinuteRewardMultiplier = 0;
  int worldId = 0;
  RECORD_FIELDS(lessEqualMilestone, missionSpans, rewardCrystalChances, moneyMinuteRewardMultiplier, worldId)
};

}  // namespace fm
