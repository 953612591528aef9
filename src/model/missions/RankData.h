// One row of the leaderboard tab.
#pragma once

#include <string>

namespace fm {

struct RankData {
  std::string playerName;
  double businessOwned = 0;
};

}  // namespace fm
