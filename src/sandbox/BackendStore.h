// What the sandbox backend remembers: "sandbox/backend.json" in the data folder. It is read anew for each request, so
// messages and promo codes can be put there by hand while the game runs.
#pragma once

#include "model/user/BackendItems.h"
#include "services/net/InboxItem.h"

namespace fm {

struct BackendStore {
  // Empty when there is no file, or it cannot be read.
  static BackendStore Load();
  bool Save() const;

  std::vector<CloudSaveItem> previews;
  int referralInstalls = 0;
  std::vector<InboxItem> inbox;
  std::vector<std::string> promoCodes;
  std::vector<std::string> claimedPromoCodes;
  // The best score first.
  std::vector<LeaderboardItem> leaderboard;
  RECORD_FIELDS(previews, referralInstalls, inbox, promoCodes, claimedPromoCodes, leaderboard)
};

}  // namespace fm
