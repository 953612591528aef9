/*
 * Drives a whole game against a controllable clock, time server and preference store, and checks
 * what survives a quit, a pause, a kill, a failed write or a wrong time answer. Many cases start
 * the game, get zone 1 earning, leave it through Away, Quit or Restart, and compare the world that
 * comes back with the seconds that passed. The store has two sides: live holds what has been set,
 * flushed what has been written out. Server time is the device clock plus clockLead, and its
 * answer can be held, failed or replaced, so the order of leaving, answering and saving decides
 * each result.
 */
#include "control/commands/CommandSaveLoad.h"

#include "control/commands/CommandOfflineEarning.h"
#include "control/commands/CommandVip.h"
#include "control/save/PreferencesUtility.h"
#include "control/support/TestGame.h"
#include "engine/text/Format.h"
#include "sandbox/SandboxActivity.h"
#include "support/Allocations.h"

namespace fm {
namespace {

constexpr double kHour = 3600;
// RunFirstZone's 5 a second, which counts double while the game is closed.
constexpr double kOfflineRate = 10;

class SaveLoadTest : public GameTest {
 protected:
  // Reads the flushed text, so a change that was set but never written out does not show here. The
  // text must parse and hold at least one world.
  Json StoredWorld() { return (*Json::Parse(game.prefs->flushed["playerData"]))["playerWorlds"].Items().at(0); }
  // Lets a held answer through.
  void AnswerTime() {
    // Lifting the hold is not enough: the short wait gives the game the time in which the answer
    // arrives.
    game.server->timeHeld = false;
    game.Wait(0.2f);
  }
};

TEST_F(SaveLoadTest, TheParkComesBackWithItsOfflineEarnings) {
  Start();
  EXPECT_EQ(Player().firstTimePlayingTimestamp, TestEngine::kStartTime);
  RunFirstZone();
  SetLevel(2, 3);
  Cc().TriggerMoneyChanged(123);
  Cc().ClickChangeCurrencyFormat(CurrencyFormat::CFScientific);
  game.Quit(kHour);

  game.Start();
  EXPECT_EQ(Zone(2).levelNumber, 3);
  EXPECT_TRUE(CommandVip::GetVipByBusinessId(Cc(), 1));
  EXPECT_EQ(CurrencyText(1e6), "1.000 e6");
  EXPECT_EQ(World().offlineTime, kHour);
  // Zone 1 alone pays: 3600 seconds at 10 make 36000.
  EXPECT_EQ(World().offlineEarningValue, kHour * kOfflineRate) << "zone 2 has no caretaker";
  EXPECT_EQ(Shown().Count("ShowOfflineEarningPopUp"), 1);
  // The earnings wait in offlineEarningValue until they are collected, so the balance is still
  // what was saved.
  EXPECT_EQ(World().currentMoney, 123);
  EXPECT_EQ(game.errors, Texts{});
}

TEST_F(SaveLoadTest, AResumeRepeatsNoMilestoneAndCancelsTheReminders) {
  Start();
  RunFirstZone();
  SetLevel(1, 30);
  const double rate = World().TotalEarning();
  // Drops what the setup has shown, so that the list compared after the resume holds only what the
  // resume caused.
  Shown().Take();
  game.Away(kHour);
  EXPECT_EQ(Shown().Take(), (Texts{"CreditPendingRewards", "ShowOfflineEarningPopUp"}));
  EXPECT_EQ(World().TotalEarning(), rate);
  EXPECT_TRUE(game.Activity().notifications.empty());
}

TEST_F(SaveLoadTest, OnlyTheServersClockMakesTimeAway) {
  game.server->clockLead = 5 * kHour;
  Start();
  RunFirstZone();
  EXPECT_EQ(Player().GetLocalServerTime(), TestEngine::kStartTime + 5 * kHour);

  // The device's clock is set forward.
  game.server->clockLead -= kHour;
  // The device gains an hour while clockLead loses one, so server time stands still and nothing is
  // owed.
  game.Away(kHour);
  EXPECT_EQ(World().offlineTime, 0);

  // The server's runs backwards while earnings are waiting.
  game.Away(100);
  game.server->clockLead -= kHour;
  game.Away(0);
  // The 100 seconds already waiting stay as they were: a negative absence neither reduces nor
  // clears them.
  EXPECT_EQ(World().offlineTime, 100);
  EXPECT_EQ(World().offlineEarningValue, 100 * kOfflineRate);
}

TEST_F(SaveLoadTest, PlayTimeIsCountedOnce) {
  Start();
  for (int save = 0; save < 3; ++save) {
    game.Wait(2);
    game.main->Save();
  }
  game.Away(kHour);
  game.Wait(2);
  game.main->Save();
  // Four waits of 2 seconds make 8, and the hour away adds nothing. A save that added the whole
  // session each time would already give 2 + 4 + 6 after the loop.
  EXPECT_EQ(World().totalWorldPlaytime, 8);
}

TEST_F(SaveLoadTest, TheAdvertAllowanceRefillsADayAfterItsLastRefill) {
  Start();
  Player().adsToWatchLeft = 1;
  game.Away(23 * kHour);
  EXPECT_EQ(Player().adsToWatchLeft, 1);
  // 23 hours were too few; with these 2 it is 25 since the start, so the refill happens now. The
  // next is due 24 hours after this one, at hour 49, and not at hour 48.
  game.Away(2 * kHour);
  EXPECT_EQ(Player().adsToWatchLeft, 12);
  EXPECT_EQ(Player().resetTimeVideoJukeboxTimestamp, TestEngine::kStartTime + 49 * kHour);
  EXPECT_NEAR(Player().videoJukebox.nextAvailableTimer, 24 * kHour, 1);
}

TEST_F(SaveLoadTest, NothingIsSavedOrReloadedBeforeTheFirstReconciliation) {
  Start();
  RunFirstZone();
  game.Quit(kHour);
  const std::string stored = game.prefs->flushed["playerData"];

  game.server->timeHeld = true;
  Start();
  EXPECT_TRUE(game.connection->covering);
  // A change that exists only in memory. If the resume below loaded the stored record again, this
  // level would be overwritten.
  Zone(2).levelNumber = 1;
  game.Away(kHour);
  EXPECT_EQ(game.prefs->live["playerData"], stored);
  EXPECT_EQ(Zone(2).levelNumber, 1) << "the older record has replaced the live one";

  AnswerTime();
  // The start and the resume each asked for the time. The hour after the quit and the hour away
  // are paid together, 7200 seconds at 10, and the second answer must not add to them.
  EXPECT_EQ(World().offlineEarningValue, 2 * kHour * kOfflineRate) << "two answers came, for one absence";
  EXPECT_FALSE(game.main->skipSave);
}

TEST_F(SaveLoadTest, ALateFirstReconciliationRestoresTheBuffsAndOpensThePopUp) {
  Start();
  RunFirstZone();
  CommandVip::ActivateSelectedVipSkill(Cc(), 1);
  // 100 seconds are well within the skill's run, so its threefold profit must still hold after the
  // restart.
  game.Quit(100);

  game.server->timeHeld = true;
  Start();
  AnswerTime();
  EXPECT_EQ(Shown().Count("ShowOfflineEarningPopUp"), 1);
  EXPECT_EQ(Zone(1).profitBoostCache, 3);
}

TEST_F(SaveLoadTest, ASaveWhileTheTimeIsAwaitedKeepsTheAbsence) {
  Start();
  RunFirstZone();
  game.server->timeHeld = true;
  game.Away(kHour);
  // A change made while the answer is outstanding. Finding 5001 crystals later proves that the
  // quit did save, and the two paid hours prove that this save did not move the start of the
  // absence.
  Cc().TriggerCrystalChanged(CrystalSource::DEBUG, 1);
  game.Quit(kHour);

  game.server->timeHeld = false;
  Start();
  EXPECT_EQ(Player().currentCrystal, 5001);
  EXPECT_EQ(World().offlineEarningValue, 2 * kHour * kOfflineRate);
  EXPECT_EQ(World().totalWorldPlaytime, 0);
}

TEST_F(SaveLoadTest, QuittingWhileMinimisedKeepsTheAbsence) {
  Start();
  RunFirstZone();
  game->SetPaused(true);
  game.clock->now += kHour;
  // The first hour passed while the game was paused. If quitting stamped the save with the present
  // time, that hour would be lost and only the second one paid.
  game.Quit(kHour);

  Start();
  EXPECT_EQ(World().offlineEarningValue, 2 * kHour * kOfflineRate);
  EXPECT_EQ(World().totalWorldPlaytime, 0);
}

TEST_F(SaveLoadTest, AFailedTimeRequestIsRetriedFromTheNotice) {
  game.server->timeFails = true;
  Start();
  for (int attempt = 0; attempt < 2; ++attempt) {
    game.Wait(0.2f);
    EXPECT_TRUE(game.connection->noticeShown);
    EXPECT_TRUE(game.main->skipSave);
    // Closing the notice is what sends the next request, so each round of the loop fails on a
    // request of its own.
    game.connection->CloseNoInternetPopUp();
  }
  // Lets the request sent by the last close fail too, so the notice is up again before the server
  // recovers.
  game.Wait(0.2f);

  game.server->timeFails = false;
  game.server->timeHeld = true;
  game.connection->CloseNoInternetPopUp();
  EXPECT_TRUE(game.connection->covering) << "what is played now could not be saved";
  AnswerTime();
  EXPECT_FALSE(game.connection->covering);
  EXPECT_FALSE(game.main->skipSave);
}

TEST_F(SaveLoadTest, APauseDuringAProcessFlushesThePlayerAlone) {
  Start();
  SetLevel(1, 2);
  game.Send("OnReceivedSilentPush", "an alert is a process");
  game->SetPaused(true);
  EXPECT_EQ(StoredWorld()["businessDatas"].Items()[0]["levelNumber"].AsDouble(), 2);
  // With the alert open, the pause writes the player's record and leaves the other records for
  // later. Once the alert is taken, the next pause writes them as well.
  EXPECT_FALSE(game.prefs->flushed.contains("userData"));

  game->SetPaused(false);
  game.TakeAlerts();
  game->SetPaused(true);
  EXPECT_TRUE(game.prefs->flushed.contains("userData"));
  EXPECT_TRUE(game.prefs->flushed.contains("trackingData"));
}

TEST_F(SaveLoadTest, ARewardInFlightIsCreditedOnceHoweverThePlayerLeaves) {
  const Action ways[] = {
      [&] { game.Away(1); },
      [&] {
        game.Send("OnReceivedSilentPush", "");
        game.Away(1);
      },
      [&] {
        game.Quit();
        Start();
      },
  };
  Start();
  SetLevel(1, 3);
  for (const Action& leave : ways) {
    const std::int64_t before = Player().currentCrystal;
    World().mission.nextRewardType = MissionReward::MRCrystal;
    World().mission.nextRewardValue = 7;
    // Reaching the mission's end level puts the 7 crystals in flight; they are not in the balance
    // until they are credited.
    SetLevel(1, World().mission.missionEnd());
    leave();
    // Stands for the reward's arrival after the player is back. If leaving has already credited
    // it, this call must find nothing, or the balance would rise by 14.
    Shown().CreditPendingRewards();
    EXPECT_EQ(Player().currentCrystal, before + 7);
  }
}

TEST_F(SaveLoadTest, AnUnreadableSaveIsKeptAndNoneOfItApplied) {
  // Text that is no JSON, a record cut short, and a record with a good crystal count but text
  // where money belongs. The last entry repeats the first, which is already kept, so it must not
  // take a fourth key.
  const std::pair<std::string, std::string> cases[] = {
      {"playerData.unreadable", "abc"},
      {"playerData.unreadable.2", R"({"currentCrystal":7,"playerWorlds":[{"curr)"},
      {"playerData.unreadable.3", R"({"currentCrystal":7,"playerWorlds":[{"currentMoney":"much"}]})"},
      {"playerData.unreadable", "abc"},
  };
  for (const auto& [key, text] : cases) {
    SCOPED_TRACE(text);
    game.prefs->SetString("playerData", text);
    Start();
    EXPECT_EQ(game.prefs->flushed[key], text);
    // The starting amount. A 7 here would mean that fields ahead of the damage had been applied.
    EXPECT_EQ(Player().currentCrystal, 5000);
    EXPECT_EQ(game.TakeAlerts().size(), 1u);
    game.Quit();
    EXPECT_NE(game.prefs->flushed["playerData"], text);
  }
  EXPECT_FALSE(game.prefs->HasKey("playerData.unreadable.4"));
}

TEST_F(SaveLoadTest, AFailedFlushIsReportedOnceAndLosesNothing) {
  Start();
  Cc().TriggerMoneyChanged(50);
  game.prefs->failFlushes = true;
  game.Away(1);
  EXPECT_EQ(game.TakeAlerts().size(), 1u);
  game.Away(1);
  // A direct save fails in the same silence as the second absence: one alert covers the whole run
  // of failures.
  CommandSaveLoad::SaveLocal(Cc());
  EXPECT_EQ(game.TakeAlerts().size(), 0u);

  game.prefs->failFlushes = false;
  game.Quit();
  EXPECT_EQ(StoredWorld()["currentMoney"].AsDouble(), 50);
}

// Only a full disk is the player's to mend by making room.
TEST_F(SaveLoadTest, AFailedFlushSaysWhy) {
  using Fault = Preferences::Fault;
  const struct {
    Fault fault;
    const char* text;
  } cases[] = {
      {Fault::kDiskFull,
       "Could Not Save: Your progress could not be saved. Please check that there is free space on this device."},
      {Fault::kCannotWrite,
       "Could Not Save: Your progress could not be saved. The folder that holds it is read-only, or may not be written "
       "to."},
      {Fault::kOther,
       "Could Not Save: Your progress could not be saved. The device did not take it, and the game will try again."},
  };
  for (const auto& [fault, text] : cases) {
    Start();
    game.prefs->failFlushes = true;
    game.prefs->fault = fault;
    game.Away(1);
    EXPECT_EQ(game.TakeAlerts(), Texts{text});
    game.prefs->failFlushes = false;
    // The flush works again and the next case starts a new game, so its failure is reported afresh
    // instead of being taken for a repeat.
    game.Quit();
  }
}

TEST_F(SaveLoadTest, ADeletedSaveStaysDeleted) {
  Start();
  game.main->Save();
  CommandSaveLoad::DeleteLocal(Cc());
  // Without this the quit would save the player still in memory and bring the record back.
  game.main->skipSave = true;
  game.Quit();
  EXPECT_FALSE(game.prefs->HasKey("playerData"));
}

TEST_F(SaveLoadTest, AMonthAwayIsPaidInOneGo) {
  Start();
  RunFirstZone();
  const auto comeBackAfter = [&](double seconds) {
    // Collecting first means that each return begins with nothing waiting, so the final sum is
    // that of the last absence alone.
    CommandOfflineEarning::ClickCollectOfflineEarning(Cc(), 1);
    return CountAllocations([&] { game.Away(seconds); });
  };
  // A first round whose count is thrown away, so that one-off allocations do not inflate the
  // figure used for comparison.
  comeBackAfter(60);
  const int afterAMinute = comeBackAfter(60);
  ASSERT_GT(afterAMinute, 0);
  // A little more for the longer numbers in the log, and for the new frenzy window.
  EXPECT_LT(comeBackAfter(720 * kHour), afterAMinute * 1.1);
  EXPECT_EQ(World().offlineEarningValue, 720 * kHour * kOfflineRate);

  const double before = World().currentMoney;
  game.Wait(0.5f);
  // Half a second at 5 a second is 2.5, so 10 leaves room for a cycle that ends just then, but not
  // for a month of them.
  EXPECT_LE(World().currentMoney - before, 10) << "the cycles that were missed are being paid again";
}

TEST_F(SaveLoadTest, AGameThatIsKilledLosesAtMostHalfAMinute) {
  Start();
  RunFirstZone();
  game.Quit();
  Start();
  game.Wait(100);
  const double money = World().currentMoney;

  // Ended without a quit notice, and started again at once.
  game.Restart();
  game.Start();
  // 30 seconds at 5 a second is 150, the most that may be missing. With no save during play, all
  // 100 seconds, or 500, would be gone.
  EXPECT_GT(World().currentMoney, money - 30 * 5);
  EXPECT_LE(World().offlineTime, 30);
}

// A clock that is set back, a wrong answer from the server or a damaged save must not pay for time that never passed.
struct ClockCase {
  // Becomes part of the test's name, so it must be unique and made of letters and digits only.
  const char* name;
  // Starts from a running zone, and leaves the game as the player comes back.
  std::function<void(TestGame& game)> play;
  // The time away that this deserves.
  double away;
};

constexpr std::int64_t kYear = 365 * 24 * 3600;

// Stores the current world's save time as it would be after the damage.
std::function<void(TestGame&)> DamageSaveTime(std::function<std::int64_t(std::int64_t)> damage) {
  return [damage](TestGame& game) {
    game.Quit(60);
    Json player = *Json::Parse(game.prefs->live["playerData"]);
    Json worlds = player["playerWorlds"];
    Json& world = worlds.Items().at(0);
    world.Set("saveTimestamp", damage(world["saveTimestamp"].AsInteger()));
    player.Set("playerWorlds", std::move(worlds));
    game.prefs->SetString("playerData", player.ToText());
    game.Start();
  };
}

// Answers the time with that body once, and then rightly, through the notice's retry if the answer was refused.
std::function<void(TestGame&)> AnswerOnce(std::string body) {
  return [body](TestGame& game) {
    game.server->timeAnswer = body;
    game.Away(60);
    game.server->timeAnswer.clear();
    // Still waiting means that the answer was refused. An answer that was accepted skips the
    // retry, and both ways lead to the same 120 seconds over the two absences.
    if (game.Cc().awaitingServerTime) {
      EXPECT_TRUE(game.connection->noticeShown);
      game.connection->CloseNoInternetPopUp();
      game.Wait(0.2f);
    }
    game.Away(60);
  };
}

// GoogleTest finds this by its argument's namespace and prints the name on a failure; otherwise it
// would print the struct's raw bytes.
void PrintTo(const ClockCase& clockCase, std::ostream* out) {
  *out << clockCase.name;
}

// WithParamInterface adds only GetParam to the fixture. TestWithParam would bring in a second
// testing::Test base.
class ClockTest : public SaveLoadTest, public testing::WithParamInterface<ClockCase> {};

TEST_P(ClockTest, PaysOnlyTheTimeThatPassed) {
  Start();
  RunFirstZone();
  GetParam().play(game);
  // One second of slack for the time, and the 10 that this second earns for the money.
  EXPECT_NEAR(World().offlineTime, GetParam().away, 1);
  EXPECT_NEAR(World().offlineEarningValue, GetParam().away * kOfflineRate, 10);
}

INSTANTIATE_TEST_SUITE_P(
    SaveLoadTest, ClockTest,
    testing::Values(ClockCase{"SetBackADayThenForward25Hours",
                              [](TestGame& game) {
                                game.Away(-24 * kHour);
                                game.Away(25 * kHour);
                              },
                              kHour},
                    ClockCase{"SetBackAYearWhilePlayingThenQuit",
                              [](TestGame& game) {
                                // The two shifts cancel out, so only the device's clock appears to
                                // move and server time runs on.
                                game.clock->now -= kYear;
                                game.server->clockLead += kYear;
                                game.Wait(1);
                                game.Quit(60);
                                game.Start();
                              },
                              60},
                    ClockCase{"AnsweredInfinity", AnswerOnce(R"({"timestamp": Infinity})"), 120},
                    ClockCase{"Answered1e30", AnswerOnce(R"({"timestamp": 1e30})"), 120},
                    ClockCase{"AnsweredTenYearsBack",
                              AnswerOnce(Format(R"({{"timestamp": {0}}})", TestEngine::kStartTime - 10 * kYear)), 120},
                    ClockCase{"SaveTimeLostADigit", DamageSaveTime([](std::int64_t time) { return time / 10; }), 60},
                    ClockCase{"SaveTimeZero", DamageSaveTime([](std::int64_t) { return 0; }), 60},
                    ClockCase{"SaveTimeMinusOne", DamageSaveTime([](std::int64_t) { return -1; }), 60}),
    [](const testing::TestParamInfo<ClockCase>& info) { return std::string(info.param.name); });

TEST(PreferencesUtilityTest, StoresAListAsItsLengthAndElements) {
  TestEngine engine;
  PreferencesUtility::SaveList("odds", std::vector{1.5, 3.0});
  // Comparing the whole store also shows that no other key was written. Whole numbers lose their
  // decimals: 3.0 becomes 3.
  EXPECT_EQ(engine.prefs->live, (FakePreferences::Values{{"odds_COUNT", "2"}, {"odds_0", "1.5"}, {"odds_1", "3"}}));
}

}  // namespace
}  // namespace fm
