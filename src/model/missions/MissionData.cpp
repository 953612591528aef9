/*
 * Takes a world's mission from the draw to its completion. NeedNewMission draws length and reward
 * while businessId stays at -1; FindMinNextMissionAndIncludedMilestone then lets the groups
 * compete, and the lowest score sets businessId and the start. The draw has to come first, because
 * missionEnd, which decides what milestones are included, depends on the new span.
 * JustCompletedLastMission frees businessId again, so that another mission can be drawn.
 */
#include "model/missions/MissionData.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/WorldContext.h"
#include "model/player/PlayerData.h"
#include "model/text/TextUtility.h"
#include "model/text/TranslationData.h"
#include "model/util/EconomyMath.h"
#include "model/util/RandomUtility.h"
#include "model/util/Repair.h"

namespace fm {

namespace {

// Marks a contest without a leader: a finite score lies below it, while an infinite price does not
// get in.
constexpr double kLargest = std::numeric_limits<double>::max();
// For a player beyond the last stage of the table.
constexpr int kDefaultSpan = 13;
// A level of every business weighs this many levels of one.
constexpr double kAllBusinessesWeight = 10;

int OneOfOr(const std::vector<int>& choices, int fallback) {
  return choices.empty() ? fallback : RandomUtility::OneOf(choices);
}

// One more level for each fourfold of fame. Halves round to the even neighbour.
double ExtraLevelsForFame(double famePoints) {
  // 64 fame points are 4 to the power 3 and add 3 levels, so a default mission grows from 13 to
  // 16.
  const double levels = std::nearbyint(std::log(famePoints) / std::log(4.0));
  return RandomUtility::TooHigh(levels) ? 0 : levels;
}

}  // namespace

MissionData::MissionData(std::vector<StageConfig> stageTable) : stages(std::move(stageTable)) {}

float MissionData::missionPercent() const {
  return static_cast<float>((current - missionStart) / missionSpan);
}

void MissionData::PickNewMissionSpan(int milestonesReached, int /*unused*/, double ticketOwned) {
  missionSpan = kDefaultSpan;
  // Forgets the earlier contest, whose low score would otherwise turn away the groups competing
  // for this mission.
  minMilestoneNeeded = kLargest;

  // The first row that fits wins, so the table must ascend: with limits 10 and 50, 11 milestones
  // lead to the second row. Beyond the last row the reward fields stay as they were.
  const auto stage =
      std::ranges::find_if(stages, [&](const StageConfig& row) { return row.lessEqualMilestone >= milestonesReached; });
  if (stage != stages.end()) {
    missionSpan = OneOfOr(stage->missionSpans, kDefaultSpan);
    if (RandomUtility::Bool(0.5f)) {
      nextRewardType = MissionReward::MRGold;
      nextRewardValue = stage->moneyMinuteRewardMultiplier;
    } else {
      nextRewardType = MissionReward::MRCrystal;
      nextRewardValue = OneOfOr(stage->rewardCrystalChances, 0);
    }
  }
  missionSpan += ExtraLevelsForFame(ticketOwned);
}

bool MissionData::NeedNewMission(int milestonesReached, double businessOwned, int unused, double ticketOwned) {
  const bool due = businessOwned >= minimumBusinessOwned && noMission();
  if (due) PickNewMissionSpan(milestonesReached, unused, ticketOwned);
  return due;
}

bool MissionData::FindMinNextMissionAndIncludedMilestone(int b_id, const BusinessMilestoneConfig& ms, double owned,
                                                         double bprice) {
  // Written as a negation so that NaN is turned away along with zero.
  if (!(owned > 0)) return false;
  const double missingLevels = (ms.unlockCount - owned) * (b_id == 0 ? kAllBusinessesWeight : 1);
  // With 20 levels owned, a milestone at 25, a price of 1000 and an averageLog of 10, a business
  // scores 5 + 3 = 8, and group 0 scores 50 + 3 = 53. A tie keeps the leader.
  const double score = missingLevels + std::log(bprice) / std::log(averageLog);
  if (score >= minMilestoneNeeded) return false;

  // A new leader drops the milestones gathered for the one before it.
  if (b_id != businessId) {
    businessId = b_id;
    milestones.clear();
    minMilestoneNeeded = score;
    current = owned;
    missionStart = owned;
  }
  // From a start of 20 with a span of 13, a milestone at 25 is kept, while one at 50 lies beyond
  // the end of 33.
  if (ms.unlockCount > missionEnd()) return true;
  milestones.push_back(ms);
  return false;
}

bool MissionData::JustCompletedLastMission(const OrderedMap<int, double>& counts) {
  const double* level = counts.Find(businessId);
  if (!level || *level < missionEnd()) return false;

  // Without a mission the level is the sum of all, so this may run with nothing to complete.
  lastBusinessId = std::exchange(businessId, -1);
  lastMilestones = std::exchange(milestones, {});
  lastRewardType = std::exchange(nextRewardType, MissionReward::MRNothing);
  // The next value is left behind; its type, now MRNothing, shows that it no longer counts.
  lastRewardValue = nextRewardValue;
  nextMissionText.clear();
  return lastBusinessId >= 0;
}

void MissionData::BuildMissionText(const BusinessData* b) {
  // One business shows the levels still missing; all of them show the level to reach.
  const double levels = b ? missionEnd() - current : missionEnd();
  nextMissionText = Format(TranslationData::X().Stage_Mission_Desc, TextUtility::BusinessNames(b), levels);
}

// Drops the mission without a reward. Start, span and current stay, which is why RepairAfterLoad
// calls ResetPrestige as well.
void MissionData::ClearMission() {
  businessId = -1;
  lastMilestones = std::exchange(milestones, {});
  lastRewardType = MissionReward::MRNothing;
  nextRewardType = MissionReward::MRNothing;
}

void MissionData::ResetPrestige() {
  businessId = -1;
  missionStart = 0;
  // Not 0, because missionPercent divides by the span.
  missionSpan = 1;
  current = 0;
  nextMissionText.clear();
}

// The lowest business sets the start: levels 12, 7 and 30 with a span of 13 give an end of 20.
void MissionData::ForceMissionToUpgradeAll(const std::vector<std::shared_ptr<BusinessData>>& bds, int span) {
  businessId = 0;
  missionSpan = span;
  milestones.clear();
  nextMissionText.clear();
  minMilestoneNeeded = kLargest;
  for (const auto& business : bds) minMilestoneNeeded = MinOf(minMilestoneNeeded, business->levelNumber);
  missionStart = minMilestoneNeeded;
}

void MissionData::RepairAfterLoad(bool groupExists) {
  // Having no mission is a valid state, so -1 passes without a group.
  if ((businessId != -1 && !groupExists) || missionSpan <= 0) {
    ClearMission();
    ResetPrestige();
  }
  Repair::Member(lastRewardType, MissionReward::MRNothing);
  Repair::Member(nextRewardType, MissionReward::MRNothing);
  Repair::NotNegative(missionStart, current, lastRewardValue, nextRewardValue);
  std::erase_if(milestones, [](const BusinessMilestoneConfig& row) { return !IsEnumMember(row.buffType); });
  // Neither this score nor lastMilestones is stored, so both start afresh.
  minMilestoneNeeded = kLargest;
  lastMilestones.clear();
}

std::string MissionData::DebugInfo(WorldContext& cc) const {
  std::string text = Format(
      "businessId: {0}\nmissionStart: {1}\nmissionSpan: {2}\nmissionEnd: {3}\ncurrent: {4}\nnextMissionText: {5}\n"
      "milestones: {6}\nminMilestoneNeeded: {7}\nlastMilestones: {8}\nlastRewardType: {9}\nlastRewardValue: {10}\n"
      "nextRewardType: {11}\nnextRewardValue: {12}\nlastBusinessId: {13}\n",
      businessId, missionStart, missionSpan, missionEnd(), current, nextMissionText, ToJson(milestones),
      minMilestoneNeeded, ToJson(lastMilestones), lastRewardType, lastRewardValue, nextRewardType, nextRewardValue,
      lastBusinessId);
  if (businessId != 0) return text;

  text += "\nUpgradeAll status:\n";
  for (const auto& business : cc.Player().CurrentWorld().businessDatas) {
    text += Format(" business_{0} need {1}\n", business->id, MaxOf(0, missionEnd() - business->levelNumber));
  }
  return text;
}

}  // namespace fm
