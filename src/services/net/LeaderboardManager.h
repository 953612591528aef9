// The framework's leaderboard manager. It has no work of its own: scores travel through OnlineManager.
#pragma once

#include "engine/json/Record.h"
#include "framework/BootHooks.h"
#include "framework/Singleton.h"

namespace fm {

struct LeaderboardData {
  std::string facebook_id;
  int world = 0;
  std::string country;
  // The lifetime score, the total business level and the renovation level.
  std::int64_t score = 0;
  int score1 = 0;
  int score2 = 0;
  std::string display_name, last_update, picture_url;
  int ranking = 0;
  RECORD_FIELDS(facebook_id, world, country, score, score1, score2, display_name, last_update, picture_url, ranking)
};

// KEP::Leaderboard gives the one that AppManager owns, which is not Instance.
class LeaderboardManager final : public BootHook, public Singleton<LeaderboardManager> {
 public:
  void Init() override {}
  void BootUp() override {}
};

}  // namespace fm
