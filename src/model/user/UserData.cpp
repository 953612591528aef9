/*
 * Keeps the user's record up to date: Init compares versions at each start, and the setters take
 * strings by value and move them in.
 */
#include "model/user/UserData.h"

namespace fm {

void UserData::Init(bool firstTimePlaying, const std::string& currentVersion) {
  // Resets every other field to its default. As the versions then match, a new player is not
  // marked as updated.
  if (firstTimePlaying) *this = {.lastVersion = currentVersion};
  if (lastVersion != currentVersion) SetVersionStatus(true, currentVersion);
}

void UserData::SetVersionStatus(bool updated, std::string version) {
  updateUser = updated;
  lastVersion = std::move(version);
}

void UserData::SetReferralIds(std::string ids) {
  referralData.referralIds = std::move(ids);
}

void UserData::SetReferralData(std::string userId, std::vector<std::string> links) {
  referralData.userId = std::move(userId);
  referralData.links = std::move(links);
}

}  // namespace fm
