#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "engine/text/Strings.h"
#include "sandbox/EventLog.h"
#include "services/ads/AdsHandler.h"
#include "services/analytics/TrackingHandler.h"
#include "services/social/FBHandler.h"
#include "services/support/TestServices.h"
#include "support/TestEngine.h"

namespace fm {
namespace {

TEST(EventLog, KeepsTheNewestWholeLinesWithinItsBoundAcrossRuns) {
  const TempFolder folder;
  const std::string path = folder.Path() + "/events.log";
  for (int run = 0; run < 4; ++run) {
    // Each run opens the same file with a new log, so the bound has to count what earlier runs
    // left. The clock at 0 gives the 1970 stamps.
    EventLog log(path, std::make_shared<VirtualClock>(0));
    for (int i = 0; i < 100; ++i) log.Write("test", std::string(1000, 'x'));
    // This entry alone is twice the bound and must be cut, yet the file still has to begin with a
    // stamp and not in the middle of a line.
    log.Write("test", std::string(2 * EventLog::kMaxBytes, 'y'));
    // The line break has to become a space, or one entry would take two lines.
    log.Write("test", "two\nlines");

    const std::string text = *Files::Read(path, kReadBackBytes);
    EXPECT_LE(text.size(), EventLog::kMaxBytes);
    EXPECT_TRUE(text.starts_with("1970-01-01 00:00:00 test "));
    EXPECT_TRUE(text.ends_with("yyy\n1970-01-01 00:00:00 test two lines\n"));
  }
}

TEST(OutsideStandIns, StartUpSettlesWithoutAdvertsAndReportsLandInOneLog) {
  TestServices game;
  game.StartGameplay();
  EXPECT_FALSE(game.Hub().HasAnyProcess());
  EXPECT_FALSE(game.Hub().adsHandler->IsAdsAvailable(AdsType::RewardedVideo));

  game.Hub().trackingHandler->TrackGameplayReady();
  game.Hub().trackingHandler->ShowFAQs();
  WriteLog(LogLevel::Error, "broken");
  const std::string log = *Files::Read(game.dataFolder.Path() + "/sandbox/events.log", kReadBackBytes);
  for (const char* entry : {"engagement event ui.gameplayReady {", "attribution event rewardedVideo.failed {",
                            "support faqs {", "crash LoggedError: broken"}) {
    EXPECT_TRUE(Strings::Contains(log, entry)) << entry;
  }
}

TEST(OutsideStandIns, WithEveryConsentRefusedNothingAboutThePlayerIsSent) {
  // The refusal is stored before the boot, so it is already there when the services start.
  TestServices game({.beforeBoot = [](TestEngine& engine) {
    engine.prefs->SetString("GDPRKey", R"({"analyticsEnabled":false,"supportEnabled":false,)"
                                       R"("advertisingEnabled":false,"facebookEnabled":false})");
  }});
  game.StartGameplay();
  TrackingHandler& tracking = *game.Hub().trackingHandler;
  tracking.TrackGameplayReady();
  tracking.ShowFAQs();
  WriteLog(LogLevel::Error, "broken");
  // Gives delayed reports time to reach the log, since an entry that is merely late would
  // otherwise pass as absent.
  game.Wait(1);

  const std::string log = *Files::Read(game.dataFolder.Path() + "/sandbox/events.log", kReadBackBytes);
  for (const char* entry : {"support login", "engagement event", "engagement user", "attribution event",
                            "attribution customer", "crash "}) {
    EXPECT_FALSE(Strings::Contains(log, entry)) << entry << " in\n" << log;
  }
  // Two things go on without consent: attribution starts with device tracking off, and the help
  // pages the player opens are still shown.
  EXPECT_TRUE(Strings::Contains(log, "attribution start without device tracking")) << log;
  EXPECT_TRUE(Strings::Contains(log, "support faqs {")) << log;
}

TEST(OutsideStandIns, TheLocalProfilesLoginLastsUntilItIsWithdrawn) {
  TestServices game;
  game.StartGameplay();
  game.Hub().fbHandler->Login();
  // Lets the login finish before the restart, which it has to outlast.
  game.Wait(0.2f);

  game.Restart();
  game.StartGameplay();
  EXPECT_EQ(game.Hub().fbHandler->GetUserFullName(), "Local Player");
  game.Hub().fbHandler->ResetFBPermission();

  game.Restart();
  game.StartGameplay();
  EXPECT_FALSE(game.Hub().fbHandler->IsLoggedIn());
}

}  // namespace
}  // namespace fm
