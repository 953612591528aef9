// The advert multiplier: every advert watched buys one period of higher profit, out of a daily allowance.
#pragma once

#include <string>

#include "engine/json/Record.h"
#include "framework/EventManager.h"
#include "model/buffs/IBuff.h"

namespace fm {

class PlayerData;
struct WorldConfig;

class VideoJukebox final : public IBuff {
 public:
  static constexpr const char* TABLE_NAME = "VideoJukebox";

  VideoJukebox(PlayerData& player, const WorldConfig& config);

  fm::BuffType BuffType() const override { return buffEffect; }
  double BuffPower() const override;
  int BuffTarget() const override { return buffTarget; }

  bool IsActive() const { return remainingTimer > 0; }
  // An advert may start it.
  bool IsReady() const;
  // An advert may prolong it.
  bool canExtend() const;
  bool IsCooldown() const { return nextAvailableTimer > 0 && !canExtend(); }

  void OnClickVideoJukebox();
  void OnClickExtendVideoJukebox();
  // True on the step in which it ends.
  bool DoUpdate(double dt);
  void ResumeTimer(float offlineTime);
  void ResetNextAvailableTimer();
  void DoReset();

  std::string PrintStatus() const;

  // Seconds until the allowance may be refilled.
  double nextAvailableTimer = 0;
  double remainingTimer = 0;
  bool onState = false;
  RECORD_FIELDS(nextAvailableTimer, remainingTimer, onState)

  // Raised when it starts or ends. Listeners ask IsActive, since `onState` is cleared only after them.
  EventManager onStateChanged;
  const fm::BuffType buffEffect = fm::BuffType::IncreaseProfitAllBusiness;
  const int buffTarget = 0;
  // Seconds per advert.
  const double buffDuration;

 private:
  PlayerData& player_;
  const WorldConfig& wc_;
};

}  // namespace fm
