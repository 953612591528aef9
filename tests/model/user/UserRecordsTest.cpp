/*
 * Checks that UserData notices a changed version and is saved as exact JSON, and that TrackingData
 * adds up the time between starts.
 */
#include <gtest/gtest.h>

#include "model/user/TrackingData.h"
#include "model/user/UserData.h"
#include "support/TestEngine.h"

namespace fm {
namespace {

TEST(UserData, NoticesANewVersionButNotTheFirst) {
  UserData user;
  user.Init(true, "1.0");
  user.SetReferralIds("7,8");
  user.Init(false, "1.0");
  EXPECT_FALSE(user.updateUser);

  user.Init(false, "1.1");
  // The whole text is compared, so field names and their order count, and the referral ids must
  // outlive both later Init calls.
  EXPECT_EQ(ToJson(user), R"({"updateUser":true,"lastVersion":"1.1","adsRemoved":false,)"
                          R"("referralData":{"userId":"","referralIds":"7,8","links":[]},"testVal":0})");
}

TEST(TrackingData, CountsTheUtcTimeBetweenStarts) {
  TestEngine engine;
  // If local time were used, installTime would be 3600 too high.
  engine.clock->utcOffset = 3600;
  TrackingData tracking;
  tracking.Init("1.0");
  EXPECT_EQ(tracking.installTime, TestEngine::kStartTime);
  EXPECT_EQ(tracking.playTimeTotalInSeconds, 0);

  // The starting point has to move with each call. Measured from the first start, the second step
  // would add 180 and give 270.
  for (const int total : {90, 180}) {
    engine.clock->now += 90;
    tracking.SetStartTime();
    EXPECT_EQ(tracking.playTimeTotalInSeconds, total);
  }
}

}  // namespace
}  // namespace fm
