/*
 * Starts the framework on a test engine and checks what a start does with the stored consent, the
 * boot hooks, the root component and the app settings. The consent tests put a record into the
 * fake preferences, restart, and read from initCount whether the game went on or waits for an
 * answer. The later tests build AppManager and AppConfig on a bare engine, and check which
 * settings a device gets and what the message for a wrong one says.
 */
#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "framework/AppManager.h"
#include "framework/BootHooks.h"
#include "framework/KEP.h"
#include "framework/config/AppConfig.h"
#include "framework/consent/GDPRManager.h"
#include "framework/consent/GDPRPrefab.h"
#include "framework/support/TestFramework.h"

namespace fm {
namespace {

using Texts = std::vector<std::string>;

// Compared with the stored text character by character, so the order of the keys counts as well as
// their values.
constexpr const char* kDefaultConsent =
    R"({"firstTimePlaying":false,"affectedArea":false,"analyticsEnabled":true,"supportEnabled":true,)"
    R"("advertisingEnabled":true,"facebookEnabled":true})";

TEST(Boot, AFirstStartStoresTheConsentAndALaterOneOnlyReadsIt) {
  TestFramework game;
  EXPECT_EQ(game.entry.initCount, 1);
  EXPECT_TRUE(AppManager::Instance().initialized);
  EXPECT_EQ(game.prefs->flushed["GDPRKey"], kDefaultConsent);
  EXPECT_FALSE(game.canvas->Find("PanelsRoot")->ActiveSelf());

  // The game is still loading here.
  KEP::GDPR()->SaveGDPR(false, true, true, false);
  // Saving an answer while the game loads must not start it a second time.
  EXPECT_EQ(game.entry.initCount, 1);

  // Taken after the save above, so that a flush during the restart would show. initCount starts
  // again with each run, so 1 means that the new run went on by itself.
  const int flushes = game.prefs->flushCount;
  game.Restart();
  EXPECT_EQ(game.entry.initCount, 1);
  EXPECT_EQ(game.prefs->flushCount, flushes);
  EXPECT_FALSE(KEP::GDPR()->data.analyticsEnabled);
  EXPECT_TRUE(KEP::GDPR()->data.supportEnabled);
  EXPECT_FALSE(KEP::GDPR()->data.facebookEnabled);
  EXPECT_EQ(game.errors, Texts{});
}

TEST(Boot, AnEmptyConsentRecordIsAFirstStart) {
  TestFramework game;
  // The preferences hold a live and a flushed copy; both are set, so the restart finds the record
  // in either.
  game.prefs->live["GDPRKey"] = game.prefs->flushed["GDPRKey"] = "{}";
  game.Restart();
  EXPECT_EQ(game.entry.initCount, 1);
  EXPECT_EQ(game.prefs->flushed["GDPRKey"], kDefaultConsent);
}

TEST(Boot, ADamagedConsentRecordIsKeptAsideAndTheGameWaitsForTheAnswer) {
  TestFramework game;
  // 60 characters end inside the name of the third key, so this is no longer valid JSON.
  const std::string cutShort = std::string(kDefaultConsent).substr(0, 60);
  // Read up to its NUL, this one would pass for a refusal that was given.
  const std::string junkAfterANul = std::string(R"({"firstTimePlaying":false,"analyticsEnabled":false})") + '\0' + "x";
  // The second record is valid JSON with a text where a flag belongs. Each pass first overwrites
  // the answer that the pass before has stored.
  for (const std::string& stored : {cutShort, std::string(R"({"analyticsEnabled":"no"})"), junkAfterANul}) {
    game.prefs->live["GDPRKey"] = game.prefs->flushed["GDPRKey"] = stored;
    game.Restart();
    game.Frames();
    // While the question is open the game does not start, and the damaged text stays under its own
    // key as well as in the copy, so a restart before the answer would ask again.
    EXPECT_EQ(game.entry.initCount, 0) << stored;
    EXPECT_EQ(game.prefs->flushed["GDPRKey.unreadable"], stored);
    EXPECT_EQ(game.prefs->flushed["GDPRKey"], stored);
    Node& introduction = *KEP::GDPR()->gdprPrefab->PanelIntroduction;
    ASSERT_TRUE(introduction.ActiveInHierarchy());

    // Accepting replaces the damaged record, closes the panel and lets the waiting start go on.
    game.Tap(*introduction.Find("acceptButtons"));
    EXPECT_EQ(game.entry.initCount, 1);
    EXPECT_EQ(game.prefs->flushed["GDPRKey"], kDefaultConsent);
    EXPECT_FALSE(introduction.ActiveInHierarchy());
  }
}

// Writes its calls into a log that it does not own, so the log has to outlive the hook; the test
// declares it before the game for that reason.
class LoggingHook final : public BootHook {
 public:
  LoggingHook(std::string name, Texts& log) : name_(std::move(name)), log_(log) {}
  void Init() override { log_.push_back(name_ + " Init"); }
  void BootUp() override { log_.push_back(name_ + " BootUp"); }

 private:
  std::string name_;
  Texts& log_;
};

TEST(Boot, RunsTheHooksOfHigherLayersInOrder) {
  Texts log;
  // The factories are set before the framework starts, as the hooks are made and their Init has
  // run by the time the constructor returns. BootUp comes only with AppManager's own BootUp, in
  // the same order.
  TestFramework game({}, [&log] {
    RunLocal<BootHooks>().createInbox = [&log] { return std::make_unique<LoggingHook>("inbox", log); };
    RunLocal<BootHooks>().createLeaderboard = [&log] { return std::make_unique<LoggingHook>("board", log); };
  });
  EXPECT_EQ(log, (Texts{"inbox Init", "board Init"}));
  AppManager::Instance().BootUp(nullptr);
  EXPECT_EQ(log, (Texts{"inbox Init", "board Init", "inbox BootUp", "board BootUp"}));
}

TEST(Boot, TheRootIsHarmlessBeforeItsInitAndComesBackWhenDestroyed) {
  // A bare engine, without the framework's start: Instance makes the root on first use, but its
  // Init has not run, so Save is still null. Pausing and losing focus reach the root in that state
  // and must do no harm.
  TestEngine engine;
  EXPECT_EQ(KEP::Save(), nullptr);
  const Handle<AppManager> first = AppManager::Instance();
  EXPECT_EQ(first->GetNode().Name(), "KEPFramework.AppManager");
  EXPECT_EQ(&AppManager::Instance(), first.Get());
  engine->SetPaused(true);
  engine->SetPaused(false);
  engine->SetFocused(false);

  first->GetNode().Destroy();
  // The destruction takes effect with the frame, after which the handle is empty and Instance
  // makes a new root, again without Init.
  engine.Frames();
  EXPECT_FALSE(first);
  EXPECT_FALSE(AppManager::Instance().initialized);
}

AppConfigData Settings(std::string_view text) {
  return AppConfigData::FromSettings(*Json::Parse(text), "my.json");
}

TEST(AppConfig, TakesTheProductionSettingsForItsKindOfDevice) {
  TestEngine engine;
  AppConfig& config = AppConfig::Instance();
  // The key of another layer is passed over without an error, and the development values are there
  // to show that they are not chosen.
  config.UseSettings(Settings(R"({"backendUrl": "other layer's", "productionSwrveID_Android": 12345,
      "developmentSwrveID_Android": 54321, "productionMopubRewardedVideo_Phone": "phone",
      "productionMopubRewardedVideo_Tablet": "tablet", "developmentMopubRewardedVideo_Phone": "test"})"));

  const float height = engine->ScreenSize().y;
  // On Android the screen's height in inches decides: 6 is still a phone, 6.01 a tablet, and an
  // unknown density of 0 counts as a tablet. On iOS the model decides whatever the density, and on
  // a desktop even the model iPad gives a phone.
  const struct {
    RuntimePlatform platform;
    const char* model;
    float dpi;
    const char* unit;
  } devices[] = {
      {RuntimePlatform::Android, "", height / 6, "phone"}, {RuntimePlatform::Android, "", height / 6.01f, "tablet"},
      {RuntimePlatform::Android, "", 0, "tablet"},         {RuntimePlatform::IOS, "iPad7,1", 400, "tablet"},
      {RuntimePlatform::IOS, "iPhone", 0, "phone"},        {RuntimePlatform::Desktop, "iPad", 0, "phone"},
  };
  for (const auto& device : devices) {
    engine.device->info.platform = device.platform;
    engine.device->info.model = device.model;
    engine.device->info.dpi = device.dpi;
    // Init reads the device again, so it has to follow each change to the device's info.
    config.Init();
    EXPECT_EQ(config.GetMoPubRewardedVideoID(), device.unit) << device.model << device.dpi;
  }
  // The last device was a desktop, which takes the Android value too.
  EXPECT_EQ(config.GetSwrveGameId(), 12345);
  EXPECT_EQ(config.GetAWSSecretKey(), "");
  EXPECT_EQ(config.GetRateAppURL(), "market://details?id=com.quorvane.fallowmere");
}

TEST(AppConfig, AWrongSettingIsNamedButNotShown) {
  // Each wrong value contains the digits 987654, so one search shows whether a message gives away
  // the value. The messages name the file and, where there is one, the key.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"awsSecretKey": 987654})", R"(my.json: "awsSecretKey" must be a text)"},
      {R"({"productionSwrveID_Android": "987654"})", R"(my.json: "productionSwrveID_Android" must be a whole)"},
      {R"({"notificationBackgroundColor": 98765400000})", R"(my.json: "notificationBackgroundColor" must be)"},
      {"[987654]", "my.json: the settings must be one JSON object"},
  };
  for (const auto& [text, message] : cases) {
    try {
      Settings(text);
      ADD_FAILURE() << text;
    } catch (const FatalError& error) {
      EXPECT_TRUE(std::string_view(error.what()).starts_with(message)) << error.what();
      EXPECT_EQ(std::string_view(error.what()).find("987654"), std::string_view::npos);
    }
  }
}

}  // namespace
}  // namespace fm
