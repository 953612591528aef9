/*
 * Checks what the game reports about play, and to whom: engagement events with a shared basic
 * payload, attribution events, user properties, crash reports and support details. The tests set
 * the game's data, call the tracking handler and read back what the scripted services were sent.
 * Events are listed in sending order and taken from the list as they are checked, while payloads
 * are looked up by event name. Consent, the tracking switch and the clock decide what gets
 * through.
 */
#include "services/analytics/TrackingHandler.h"

#include <gtest/gtest.h>

#include <thread>

#include "framework/KEP.h"
#include "framework/config/AppConfig.h"
#include "model/player/PlayerData.h"
#include "model/text/TextUtility.h"
#include "services/analytics/SwrveHandler.h"
#include "services/analytics/SwrveManager.h"
#include "services/support/ScriptedGame.h"

namespace fm {
namespace {

// The number of keys that come first in every gameplay event; it has to equal the size of the list
// expected in BasicPayloadDescribesTheGame.
constexpr std::size_t kBasicKeyCount = 14;

class AnalyticsTest : public testing::Test {
 protected:
  // Start-up sends attribution events of its own; they are dropped so the tests begin with an
  // empty list.
  AnalyticsTest() { attributed.Take(); }

  TrackingHandler& Tracking() { return *game.Hub().trackingHandler; }

  ScriptedGame game;
  // Both references point into `game`, which therefore has to be declared above them.
  SentEvents& engaged = game.engagement->events;
  SentEvents& attributed = game.attribution->events;
};

TEST(TrackingTable, OnlyTheRangeMarkersHaveNoEvent) {
  TrackingTable table;
  std::vector<int> empty;
  // Starts at -1 to cover a value below the first slot. The slots are plain numbers cast to the
  // type, so reordering the type shifts the numbers expected below.
  for (int slot = -1; slot <= 62; ++slot) {
    if (!table.Find(static_cast<TrackingType>(slot))) empty.push_back(slot);
  }
  EXPECT_EQ(empty, (std::vector{-1, 18, 19, 24, 25, 46, 62}));
}

TEST_F(AnalyticsTest, BasicPayloadDescribesTheGame) {
  PlayerWorldData& world = game.Player().CurrentWorld();
  // Too large for 32 bits, so a narrower conversion on the way to the text would show.
  game.Player().currentCrystal = 5'000'000'000;
  // The count is raised before it is sent, so this event carries 42.
  game.Player().sendBasicPayloadTrackEventOrderCount = 41;
  world.currentMoney = 12;
  world.lifetimeWorldMoney = 345;
  world.sumMilestoneReached = 3;
  // The lifetime figure sent is the sum of the two: 3 reached now and 10 from before make 13.
  world.sumMilestoneReachedLifetime = 10;
  world.sumMilestoneReachedMax = 7;
  world.totalWorldRebirth = 2;
  world.lifetimeWorldFamePoint = 90;
  // The coupons sent are what is left after spending: 90 - 30 = 60.
  world.sacrificedWorldFamePoint = 30;
  // Play time is sent in hours with three decimals: 1800 s gives 0.500, and 4000 s gives 1.111.
  Tracking().trackingData.playTimeActiveInSeconds = 1800;
  Tracking().trackingData.playTimeTotalInSeconds = 4000;

  Tracking().TrackGameplayReady();
  const TextMap expected = {{"currentWorld", game.host->CurrentWorldName()},
                            {"currentCrystal", "5000000000"},
                            {"currentMilestone", "3"},
                            {"currentCash", CurrencyTuple(12).ToString()},
                            {"lifetimeMilestone", "13"},
                            {"maxMilestoneAchieve", "7"},
                            {"lifetimeRevenue", CurrencyTuple(345).ToString()},
                            {"totalBusiness", ToText(world.TotalBusinessOwned())},
                            {"playTimeActive", "0.500"},
                            {"playTimeTotal", "1.111"},
                            {"sendTrackEventOrder", "42"},
                            {"mode", "normal"},
                            {"totalRenewVosk", "2"},
                            {"currentCoupon", CurrencyTuple(60).ToString()}};
  // Compared as rendered text, so a failure prints both payloads in full.
  EXPECT_EQ(RenderPayload(engaged.payloads["ui.gameplayReady"]), RenderPayload(expected));
}

TEST_F(AnalyticsTest, EngagementEventsCarryTheirOwnKeysAfterTheBasicOnes) {
  TrackingHandler& t = Tracking();
  BusinessData& business = *game.Player().CurrentWorld().businessDatas.front();
  business.levelNumber = 25;
  VipData vip;
  vip.ID = 7;
  vip.name = "Ada";
  vip.rarity = RarityRank::Epic;
  vip.hireCurrency = "cash";
  FameItemData memento;
  memento.id = 4;
  memento.name = "Shell";
  memento.rarityRank = RarityRank::Rare;

  // The expected keys are written as the loop below joins them, with a space after each pair, the
  // last one included.
  const std::string businessKeys =
      Format("businessID={0} businessName={1} businessLevel=25 ", business.id, TextUtility::BusinessNames(&business));
  const std::string vipKeys =
      "caretakerID=7 caretakerName=Ada caretakerRarity=Epic caretakerHireOrder=2 caretakerAssignOrder=3 "
      "caretakerHireCurrency=cash ";
  const std::string eight = CurrencyTuple(8).ToString();
  const std::string mementoKeys =
      "mementoID=4 mementoName=Shell mementoRarity=Rare mementoCraftOrder=2 couponSpend=" + eight + " ";

  // Each case sends one event and gives its name and the keys that follow the basic ones. A source
  // of NONE leaves an empty value, and a tutorial event has no keys of its own.
  const struct {
    Action send;
    std::string name;
    std::string ownKeys;
  } cases[] = {
      {[&] { t.TrackSwrvePlayerSpendCrystal("shop", 100, 2); }, "player.spendCrystal",
       "spendCrystalName=shop spendCrystalAmount=100 spendCrystalOrder=2 "},
      {[&] { t.TrackSwrvePlayerGetCrystal("gift", 1.5, 3); }, "player.getCrystal",
       "getCrystalSource=gift getCrystalAmount=1.5 getCrystalOrder=3 "},
      {[&] { t.TrackSwrvePlayerBuyBusiness(business); }, "player.buyBusiness", businessKeys},
      {[&] { t.TrackSwrvePlayerChangeZone(5, 2); }, "player.getZone", "zoneID=5 zoneOrder=2 "},
      {[&] { t.TrackSwrvePlayerRenewVosk(8, true, 2, false); }, "player.renewVosk",
       "renewCouponGain=" + eight + " renewClaimVideo=1 renewOrder=2 renewCrystal=0 "},
      {[&] { t.TrackSwrveHireManager(business, vip, 2, 3); }, "player.hireCaretaker", businessKeys + vipKeys},
      {[&] { t.TrackSwrvePlayerAssignCaretaker(vip, 2, 3); }, "player.assignCaretaker", vipKeys},
      {[&] { t.TrackSwrvePlayerDismissCaretaker(vip, 2, 3); }, "player.dismissCaretaker", vipKeys},
      {[&] { t.TrackSwrvePlayerCraftMemento(memento, 2, 8); }, "player.craftMemento", mementoKeys},
      {[&] { t.TrackSwrvePlayerRerollMemento(memento, 2, 8); }, "player.rerollMemento", mementoKeys},
      {[&] { t.TrackSwrvePlayerPlayCraneToy(ClawMachineRewardType::CMCoupon, 9); }, "player.playCraneToy",
       "rewardType=coupon craneToyOrder=9 "},
      {[&] { t.TrackSwrvePlayerWatchVideo(VideoAdsSource::NONE, 1); }, "player.watchVideo",
       "watchVideoSource= watchVideoOrder=1 "},
      {[&] { t.TrackSwrvePlayerStoreEnter("hud"); }, "player.store.enter", "sourceUI=hud "},
      {[&] { t.TrackSwrvePlayerStoreExitNoPurchase("hud"); }, "player.store.noPurchase", "sourceUI=hud "},
      {[&] { t.TrackSwrvePlayerStoreExitPurchase("hud"); }, "player.store.purchase", "sourceUI=hud "},
      {[&] { t.TrackSwrvePlayerTriggerTutorial(TutorialPoint::Tutorial2_BuyCaretaker); },
       "player.tutorial.Tutorial2_BuyCaretaker", ""},
  };
  int order = 0;
  for (const auto& [send, name, ownKeys] : cases) {
    send();
    // Taking the list empties it, so a case that sends two events, or none, fails here and does
    // not disturb the next.
    ASSERT_EQ(engaged.Take(), Texts{name});
    TextMap& payload = engaged.payloads[name];
    // The count starts from nothing in a new game and rises by one with each event, so the first
    // case carries 1.
    EXPECT_EQ(payload["sendTrackEventOrder"], ToText(++order)) << name;
    std::string keys;
    // Skips the basic keys by position, which works only as long as they come first.
    for (auto entry = payload.begin() + kBasicKeyCount; entry < payload.end(); ++entry) {
      keys += entry->first + "=" + entry->second + " ";
    }
    EXPECT_EQ(keys, ownKeys);
  }

  t.TrackVirtualItem(TrackingType::TimeWarp2, 40, 1);
  // This value is a range marker without an event, so it must add nothing: both entries below come
  // from the Time Warp.
  t.TrackVirtualItem(TrackingType::TrackingTypeVirtualCoinCount, 40, 1);
  EXPECT_EQ(engaged.Take(), (Texts{"(virtual 1 Time Warp 2 40 Crystal)", "player.spendVCurrency.Time Warp 2"}));
}

TEST_F(AnalyticsTest, AttributionEvents) {
  TrackingHandler& t = Tracking();
  // Moves the installation that many seconds into the past, then reports the game ready, which is
  // when retention is worked out.
  const auto startAfter = [&](std::int64_t seconds) {
    t.trackingData.installTime = game.clock->UtcSeconds() - seconds;
    t.TrackGameplayReady();
  };
  // Totals earn an event of their own only at certain steps: 15 videos do, 4 do not. Retention
  // counts whole days: 86399 s is one second short of the first, 7 days and 5 s still count as day
  // 7, and day 8 has no event. An installation in the future sends nothing.
  const std::pair<Action, Texts> cases[] = {
      {[&] { t.TrackAppsflyerTotalWatchVideo(4); }, {"watchVideo"}},
      {[&] { t.TrackAppsflyerTotalWatchVideo(15); }, {"watchVideo", "watchVideo.15times"}},
      {[&] { t.TrackAppsflyerTotalRenewVosk("Park", 1); }, {"renewVosk"}},
      {[&] { t.TrackAppsflyerTotalRenewVosk("Park", 40); }, {"renewVosk", "Park.renewVosk.40times"}},
      {[&] { t.TrackAppsflyerTriggerTutorial("Park", TutorialPoint{12}); }, {"tutorial", "Park.tutorial.12"}},
      {[&] { t.TrackAppsflyerYesNo(false); }, {"AppsflyerFeedbackButton"}},
      {[&] { t.TrackAppsflyerTutorial(TrackingType::Tutorial3); }, {"tutorial_completion"}},
      {[&] { startAfter(86399); }, {}},
      {[&] { startAfter(7 * 86400 + 5); }, {"retained.7day"}},
      {[&] { startAfter(8 * 86400); }, {}},
      {[&] { startAfter(-86400); }, {}},
  };
  for (const auto& [send, names] : cases) {
    send();
    EXPECT_EQ(attributed.Take(), names);
  }
  EXPECT_EQ(RenderPayload(attributed.payloads["AppsflyerFeedbackButton"]), R"({"param_1":"no"})");
  EXPECT_EQ(RenderPayload(attributed.payloads["tutorial_completion"]), R"({"param_1":"Tutorial_3","success":"1"})");
}

TEST_F(AnalyticsTest, PlayTimeFollowsTheClockButNeverFalls) {
  const TrackingData& data = Tracking().trackingData;
  // Moves the clock, runs one update of 5 seconds and returns the time gained. The active and the
  // total time must grow by the same amount.
  const auto tickAfter = [&](double clockJump) {
    // Copies both values, because `data` is a reference and changes with the update.
    const std::pair before(data.playTimeActiveInSeconds, data.playTimeTotalInSeconds);
    game.clock->now += clockJump;
    Tracking().Update(5);
    EXPECT_EQ(data.playTimeTotalInSeconds - before.second, data.playTimeActiveInSeconds - before.first);
    return data.playTimeActiveInSeconds - before.first;
  };
  // The first update counts its own 5 seconds and not the 100 the clock has moved. The next one
  // follows the clock and gains 600.
  EXPECT_EQ(tickAfter(100), 5);
  EXPECT_EQ(tickAfter(600), 600);
  // A clock set back adds nothing and takes nothing away. The tick after it gains 5 again, so
  // counting goes on from the earlier time without waiting for the clock to catch up.
  EXPECT_EQ(tickAfter(-3600), 0);
  EXPECT_EQ(tickAfter(5), 5);

  game.host->Save();
  game.Restart();
  // 5 + 600 + 0 + 5 = 610. The handler is fetched again, because `data` belongs to the one from
  // before the restart.
  EXPECT_EQ(Tracking().trackingData.playTimeTotalInSeconds, 610);
}

TEST_F(AnalyticsTest, FirstSessionIsSentOnceAndUserPropertiesEveryTime) {
  // Right after the start the value is "on"; once the properties have been sent it reads "True",
  // as expected further down.
  EXPECT_EQ(Tracking().userProperties.data["user.music"], "on");
  Tracking().trackingData.playTimeActiveInSeconds = 90;
  game.Player().crystalGainSourceData.emplace_back(CrystalSource::StageReward).TotalCrystalGained = 30;
  game.Player().userOpenBoosterShopPanel = 4;
  Tracking().TrackFirstSession();
  // Ten times the first play time. The property must stay at 1.500, the 90 seconds in minutes, so
  // the second call may not overwrite it.
  Tracking().trackingData.playTimeActiveInSeconds = 900;
  Tracking().TrackFirstSession();
  EXPECT_EQ(engaged.Take(), (Texts{"player.firstSession", "(user)", "(user)"}));

  // The last entry takes just the first of the world properties, as a sample of the whole set.
  const TextMap expected = {{"user.playtimeFirstSession", "1.500"},
                            {"user.crystalFrom.StageReward", "30"},
                            {"user.ui.booster", "4"},
                            {"user.music", "True"},
                            {"user.isConnectFB", "False"},
                            {"user.swrveID", "null"},
                            {"user.appsflyerID", "null"},
                            {"user.deviceID", "test-device"},
                            *game.Player().GetAllWorldUserProperties().begin()};
  // Looks at the listed keys only, so the payload may hold others besides.
  for (const auto& [key, value] : expected) EXPECT_EQ(engaged.payloads["(user)"][key], value) << key;
}

TEST_F(AnalyticsTest, WithTrackingOffOnlyUserPropertiesAndThePermissionEventGetThrough) {
  AppConfig::Instance().isTrackingEnabled = false;
  Tracking().TrackSwrvePlayerChangeZone(1, 1);
  Tracking().TrackVirtualItem(TrackingType::TimeWarp1, 10, 1);
  Tracking().TrackAppsflyerYesNo(true);
  game.Hub().swrveHandler->ShowPushNotifPermission();
  // Built again with tracking switched off, which leaves the four properties counted below.
  Tracking().userProperties.Init(*game.host, Tracking().trackingData);
  Tracking().UpdateUserProperties();

  EXPECT_EQ(engaged.Take(), (Texts{"gameplay.ready", "(user)"}));
  EXPECT_EQ(engaged.payloads["(user)"].size(), 4u);
  EXPECT_EQ(attributed.Take(), Texts{});
  // Only the permission event raised the count; the calls that were held back must not use up
  // numbers.
  EXPECT_EQ(game.Player().sendBasicPayloadTrackEventOrderCount, 1);
}

TEST_F(AnalyticsTest, ErrorsGoToTheCrashReporterAndExceptionsToTheNextSupportScreen) {
  // Logs from another thread, as background work may. The join makes sure all four lines have been
  // handled before anything is checked.
  std::thread([] {
    WriteLog(LogLevel::Warning, "odd");
    WriteLog(LogLevel::Error, "broken");
    WriteLog(LogLevel::Exception, "first");
    WriteLog(LogLevel::Exception, "second");
  }).join();
  // Of the four lines only the error is reported; the warning and the exceptions are not.
  EXPECT_EQ(game.crashReporter->calls, (Texts{"start", "error broken"}));

  const auto issueFields = [&] { return game.support->config[SupportService::kIssueFieldsKey].ToText(); };
  Tracking().UpdateHelpshiftMetaData({});
  Tracking().ShowFAQs();
  // The later exception has replaced the first, and it is handed over when the help screen opens.
  EXPECT_EQ(issueFields(), R"({"exception":["sl","second"],"stack_trace":["ml",""],"paid_user":["b","false"]})");
  EXPECT_EQ(game.support->config[SupportService::kMetadataKey]["Product"].AsText(), "Fallowmere");

  Tracking().trackingData.boughtFirstIAP = true;
  Tracking().ShowConversations();
  // The exception went out with the previous screen and must not be attached again, while the paid
  // flag follows the purchase made since.
  EXPECT_EQ(issueFields(), R"({"paid_user":["b","true"]})");
}

TEST(Analytics, WithoutConsentNothingReachesTheCrashReporter) {
  ScriptedGame game(ScriptedGame::RefuseConsent);
  WriteLog(LogLevel::Error, "broken");
  // With consent, arriving resources would lead on to other services; here the support login must
  // still be empty afterwards.
  game.engagement->listener->OnResourcesUpdated();
  // Even the "start" call that appears with consent is absent.
  EXPECT_EQ(game.crashReporter->calls, Texts{});
  EXPECT_TRUE(game.attribution->settings.deviceTrackingDisabled);
  EXPECT_EQ(game.support->login, "");
}

}  // namespace
}  // namespace fm
