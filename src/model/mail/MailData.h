// One mail of the inbox. Mails are not saved.
#pragma once

#include <string>

#include "model/Enums.h"

namespace fm {

struct MailData {
  // The two mails that every start puts in the inbox.
  static MailData ShortExample();
  static MailData LongExample();

  bool HasReward() const { return rewardType != MissionReward::MRNothing; }
  bool HasUnclaimedReward() const { return HasReward() && !rewardClaimed; }

  int id = 0;
  std::string title;
  std::string content;
  MissionReward rewardType = MissionReward::MRNothing;
  std::string rewardText;
  double rewardValue = 0;
  // Empty for none.
  std::string link;
  bool rewardClaimed = false;
  bool isOpened = false;
  int worldId = 0;
};

}  // namespace fm
