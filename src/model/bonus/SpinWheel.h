// A world's claw machine: its cooldown, its plays per day and its draw. The kind of the next prize is drawn in advance.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/bonus/ClawMachineReward.h"
#include "model/config/ClawMachineConf.h"

namespace fm {

class PlayerWorldData;
struct WorldConfig;

class SpinWheel {
 public:
  static constexpr const char* TABLE_NAME = "SpinWheel";

  // Starts on a full cooldown.
  SpinWheel(PlayerWorldData& world, std::vector<ClawRewardConfig> pool, const WorldConfig& config);

  // Seconds between two plays.
  double CurrentCooldown() const;
  void DoUpdate(double dt);
  void ResumeTimer(std::int64_t realOfflineTime);
  // `cd` divides the cooldown.
  void ReduceCooldown(double cd);
  // A full cooldown, or the rest of the day once today's plays are used up.
  void ResetCooldown();

  bool CanSpin() const;
  // The caller keeps the prize in the world's `lastSpinwheelReward`.
  ClawMachineReward OnClickSpinWheelGetReward();
  // Draws a value for the kind that comes next.
  ClawMachineReward DetermineGacha() const;
  void CreateNewPossibleRewardArray();
  bool CheckRewardExists();
  void RemoveReward();
  static double RewardMoney(double totalEarning, int power) { return power * totalEarning; }

  // For the debug tools.
  void ZeroCooldown() { currentTimer = 0; }
  void ZeroPlayToday();
  void LastPlayToday();
  std::string PrintStatus(double currentMoney) const;
  std::string PrintPoolConfigs() const;
  std::string PrintConfig(const ClawRewardConfig& row) const;
  std::string GetProbabilityPercentageString(int w) const;

  // Seconds until the next play.
  double currentTimer = -1;
  // Percent. Packages raise it; the draw does not use it.
  float permanentBonusMultiplier = 0;
  RECORD_FIELDS(currentTimer, permanentBonusMultiplier)

  std::vector<ClawRewardConfig> poolConfigs;
  std::vector<int> probabilityArray;
  int sumProbability = 0;
  int selectedIndex = 0;
  double spinwheelCooldownBuffEffectCache = 1;
  std::string debugText;

 private:
  int PlaysToday() const;
  void SetPlaysToday(int count);
  bool PlaysUsedUp() const;

  PlayerWorldData* pwd_;
  const WorldConfig* wc_;
};

}  // namespace fm
