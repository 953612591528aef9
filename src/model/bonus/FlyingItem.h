// The bonus that crosses the park now and then: its timer, its shuffled pool of kinds and its rewards.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "model/Enums.h"
#include "model/config/UFOConfig.h"

namespace fm {

class PlayerWorldData;
struct WorldConfig;

struct FlyingItemRewardTuple {
  FlyingItemQuestType flyingItemQuestType = FlyingItemQuestType::MoneyNoAd;
  double rewardValue = 0;

  std::string PrintReward() const;
};

class FlyingItem {
 public:
  static constexpr const char* TABLE_NAME = "FlyingItem";

  FlyingItem(PlayerWorldData& world, const WorldConfig& config);

  bool CanFly() const;
  // It takes off only over a park that earns by itself.
  void DoUpdate(double dt);
  FlyingItemQuestType CurrentQuestType() const;
  bool CanShare() const;

  // Leaves the reward in `tempReward`, and starts the wait for the next item.
  void OnClickFlyingItemGetReward();
  // What an advert reward is worth without the advert.
  double BackToDefaultReward(double val) const;
  // `upgradeCost` is the price of one more level of every business owned.
  double DetermineDrop(double upgradeCost) const;
  double MoneyDrop(double upgradeCost, int bonus) const;
  double CrystalDrop() const;

  void RepairAfterLoad();

  std::string PrintStatus(double totalEarning) const;
  std::string PrintNext() const;

  std::vector<FlyingItemQuestType> poolQueue;
  int currentIndex = 0;
  double currentTimer = 0;
  // The random factor of the next money reward.
  float randomValue = 0;
  bool isFlying = false;
  // Percent added to every reward.
  float permanentBonusMultiplier = 0;
  RECORD_FIELDS(poolQueue, currentIndex, currentTimer, randomValue, isFlying, permanentBonusMultiplier)

  std::vector<FlyingItemConfig> configs;
  // Written by the buff calculation.
  double flyingItemBoostEffectCache = 1;
  std::string debugText;
  // The last item caught, and what the last plain money item pays when crystals are spent on it.
  std::optional<FlyingItemRewardTuple> tempReward;
  std::optional<FlyingItemRewardTuple> tempRewardCrystal;

 private:
  void CreateConfigs();
  void CreatePool();
  void ShufflePool();
  void DrawRandomValue();
  void DetermineNext();

  PlayerWorldData* pwd_;
  const UFOConfig* config_;
  double constFactor_;
};

}  // namespace fm
