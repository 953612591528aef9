// Frenzy: a short boost of speed and profit, offered in windows some hours apart. Its state is in the player record.
#pragma once

#include <cstdint>
#include <string>

#include "engine/json/Record.h"
#include "model/buffs/IBuff.h"

namespace fm {

class PlayerData;

class FrenzyMode final : public IBuff {
 public:
  static constexpr std::int64_t oneMinute = 60;
  static constexpr std::int64_t oneHour = 3600;

  explicit FrenzyMode(PlayerData& pd) : player_(pd) {}

  fm::BuffType BuffType() const override { return fm::BuffType::IncreaseSpeedAndProfitAllBusiness; }
  double BuffPower() const override;
  int BuffTarget() const override { return 0; }

  std::int64_t frenzyModeEndedAt() const;
  // Draws the next window, and returns the seconds until it opens.
  std::int64_t RandomizeFrenzySchedule();
  // Ends a frenzy whose time is up. True when the window has been used or missed.
  bool ResetFrenzyState();
  // Announces the next window under `id` + 1, drawing one first if it is due.
  void ScheduleNotifications(int id, const std::string& title);

  std::string PrintStatus() const;

  RECORD_FIELDS()

  // The text of the last notification.
  std::string lastSchedule;

 private:
  PlayerData& player_;
};

}  // namespace fm
