// What is known of the person behind the save.
#pragma once

#include "engine/json/Record.h"

namespace fm {

struct ReferralData {
  std::string userId;
  std::string referralIds;
  std::vector<std::string> links;
  RECORD_FIELDS(userId, referralIds, links)
};

struct UserData {
  // Runs at every start, and notices a new version of the game.
  void Init(bool firstTimePlaying, const std::string& currentVersion);
  void SetVersionStatus(bool updated, std::string version);
  void SetReferralIds(std::string ids);
  void SetReferralData(std::string userId, std::vector<std::string> links);

  // The game has been updated at least once.
  bool updateUser = false;
  std::string lastVersion;
  bool adsRemoved = false;
  ReferralData referralData;
  // Counts the debug menu's test uploads.
  int testVal = 0;
  RECORD_FIELDS(updateUser, lastVersion, adsRemoved, referralData, testVal)
};

}  // namespace fm
