/*
 * Fills the rows of a small park and makes each world's configuration from them on first request.
 * The constructor sets the row tables alone. GameConfigByWorld builds a WorldConfig from the
 * shared config and the world's number and keeps it, and ClawRewardByWorld reads its rows through
 * that kept object instead of a table of its own.
 */
#include "model/support/FakeWorldTables.h"

namespace fm {

// Sets the fields by name, so the rows below do not depend on the order in which
// BusinessMilestoneConfig declares them.
BusinessMilestoneConfig MakeMilestone(int unlockID, double unlockCount, BuffType type, int target, double power) {
  BusinessMilestoneConfig row;
  row.unlockID = unlockID;
  row.unlockCount = unlockCount;
  row.buffType = type;
  row.buffTarget = target;
  row.buffPower = power;
  return row;
}

FakeWorldTables::FakeWorldTables() {
  using enum BuffType;
  using enum RarityRank;

  // World, id, name, price, price factor, profit, interval.
  businesses = {{1, 1, 0, 4, 1.07, 1, 1},
                {1, 2, 1, 60, 1.15, 60, 3},
                {1, 3, 2, 720, 1.14, 540, 6},
                {1, 4, 3, 8640, 1.13, 4320, 12}};
  skins = {{0, 0}, {1, 3}, {2, 6}};
  // The rows of business 1 stand at 25, 10 and 50 levels, so nothing that reads this table may
  // take it to be sorted by unlockCount.
  milestones = {
      MakeMilestone(1, 25, IncreaseProfitOneBusiness, 1, 3),     MakeMilestone(1, 10, IncreaseSpeedOneBusiness, 1, 2),
      MakeMilestone(1, 50, ReduceUpgradeCostOneBusiness, 1, 25), MakeMilestone(2, 10, IncreaseSpeedOneBusiness, 2, 2),
      MakeMilestone(3, 10, IncreaseSpeedOneBusiness, 3, 2),      MakeMilestone(0, 10, IncreaseProfitAllBusiness, 0, 5)};
  // Up to this many milestones: spans, crystals, minutes of money.
  stages = {{2, {10}, {7}, 5, 1}, {5, {15}, {9}, 8, 1}};

  // The ranges of speed, profit, discount, duration and cooldown, then the weight.
  vipRarities = {{Epic, "", 5, 6, 5, 6, 40, 50, 120, 150, 60, 120, 5, 1},
                 {Common, "", 2, 3, 0, 0, 0, 0, 30, 60, 60, 120, 70, 1},
                 {Rare, "", 3, 4, 2, 3, 0, 0, 60, 90, 60, 120, 25, 1}};
  vipExtraRolls = {{WeightType::once1, 5, 5, 100, 40, 1},
                   {WeightType::once2, 8, 8, 50, 100, 1},
                   {WeightType::once3, 9, 10, 0, 0, 1}};
  vipNames = {{"Tom", "Ada", "Reed"}};
  // Speed, profit, discount, duration, cooldown, passive profit.
  specialVips = {{"Ranger", 8, 4, 0, 100, 200, 2, "Ranger", 1, 333, BoosterType::Caretaker1},
                 {"Vet", 0, 9, 50, 100, 200, 2, "Vet", 1, 444, BoosterType::Caretaker2}};

  fameItemRarities = {{Common, "profit", 2, 4, 60, IncreaseProfitAllBusiness},
                      {Rare, "cost", 2, 4, 30, ReduceUpgradeCostAllBusiness},
                      {Epic, "speed", 5, 6, 10, IncreaseSpeedAllBusiness}};
  fameItemExtras = {{3, 3, 100, 0}, {4, 4, 50, 20}, {5, 5, 0, 100}};
}

std::shared_ptr<WorldConfig> FakeWorldTables::GameConfigByWorld(int worldId) {
  // A reference to the map's own slot, which operator[] creates empty for a new world. With a copy
  // of the pointer, the assignment below would not reach the map, and each call would build
  // another configuration.
  std::shared_ptr<WorldConfig>& world = worlds_[worldId];
  if (!world) world = std::make_shared<WorldConfig>(config, worldId);
  return world;
}

std::vector<ClawRewardConfig> FakeWorldTables::ClawRewardByWorld(int worldId) {
  return GameConfigByWorld(worldId)->clawMachineConf.RewardRows();
}

}  // namespace fm
