// A world's one mission: raise a business, or the lowest of all, by some levels. The buff calculation drives it.
#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/json/Record.h"
#include "model/Enums.h"
#include "model/config/BusinessConfig.h"
#include "model/config/StageConfig.h"

namespace fm {

class BusinessData;
class WorldContext;

class MissionData {
 public:
  // No mission is offered below this total of levels.
  static constexpr int minimumBusinessOwned = 3;

  explicit MissionData(std::vector<StageConfig> stageTable);

  double missionEnd() const { return missionStart + missionSpan; }
  float missionPercent() const;
  bool noMission() const { return businessId < 0; }

  // Draws the length and the reward. `ticketOwned` is the world's fame points.
  void PickNewMissionSpan(int milestonesReached, int unused, double ticketOwned);
  // Draws them when a mission is due, and says whether one was.
  bool NeedNewMission(int milestonesReached, double businessOwned, int unused, double ticketOwned);
  // Lets one unreached milestone compete for the mission. True when the rest of its group need not be offered.
  bool FindMinNextMissionAndIncludedMilestone(int b_id, const BusinessMilestoneConfig& ms, double owned, double bprice);
  // `counts` holds the level of each milestone group. On completion the reward moves to the `last` fields.
  bool JustCompletedLastMission(const OrderedMap<int, double>& counts);
  // None stands for all businesses.
  void BuildMissionText(const BusinessData* b);

  void ClearMission();
  void ResetPrestige();
  void ForceMissionToUpgradeAll(const std::vector<std::shared_ptr<BusinessData>>& bds, int span);
  // `groupExists` says whether the world has the group that `businessId` names.
  void RepairAfterLoad(bool groupExists);

  std::string DebugInfo(WorldContext& cc) const;

  // 0 for all businesses, -1 for no mission.
  int businessId = -1;
  double missionStart = 0;
  double missionSpan = 1;
  double current = 0;
  std::string nextMissionText;
  std::vector<BusinessMilestoneConfig> milestones;
  // A value is crystals, or minutes of earning.
  MissionReward lastRewardType = MissionReward::MRNothing;
  double lastRewardValue = 0;
  MissionReward nextRewardType = MissionReward::MRNothing;
  double nextRewardValue = 0;
  int lastBusinessId = 0;
  RECORD_FIELDS(businessId, missionStart, missionSpan, current, nextMissionText, milestones, lastRewardType,
                lastRewardValue, nextRewardType, nextRewardValue, lastBusinessId)

  std::vector<StageConfig> stages;
  // The best score so far while the groups compete.
  double minMilestoneNeeded = std::numeric_limits<double>::max();
  std::vector<BusinessMilestoneConfig> lastMilestones;
  // The average business level: the base of the logarithm that weighs a price against missing levels.
  double averageLog = 1.1;
};

}  // namespace fm
