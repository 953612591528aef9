/*
 * Boots the whole game inside a test and plays its surroundings. Requests for the time, and for
 * the configuration when one is scripted, are answered from a script that the test can change
 * while it runs; the rest goes to the sandbox. Boot installs the services, builds the canvases by
 * hand and wakes Main, and Start then runs frames until the game is ready. The fixture on top
 * drops what start-up recorded, so a test sees only its own calls and events.
 */
#include "control/support/TestGame.h"

#include "control/commands/CommandVip.h"
#include "engine/core/RunLocal.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "sandbox/Sandbox.h"
#include "sandbox/SandboxActivity.h"
#include "sandbox/SandboxDialog.h"
#include "services/OutsideServices.h"
#include "services/ServiceSetup.h"
#include "services/net/BackendRecords.h"

namespace fm {

namespace {

// Works its answer out anew at each poll until one is done, then keeps that one. A held request
// can thus be released by changing the script, and later changes no longer touch it.
class ScriptedTransfer final : public HttpTransfer {
 public:
  explicit ScriptedTransfer(std::function<HttpState()> state) : current_(std::move(state)) {}

  const HttpState& Poll() override {
    if (!state_.done) state_ = current_();
    return state_;
  }

 private:
  std::function<HttpState()> current_;
  HttpState state_;
};

// A failure is done as well: it carries an error and leaves status and body at their defaults.
HttpState Answer(bool fails, std::string body) {
  return fails ? HttpState{.done = true, .error = "unreachable"} : HttpState{.done = true, .status = 200, .body = body};
}

// Answers for the time and the configuration itself, and leaves the other services to the sandbox.
class ScriptedServer final : public HttpClient {
 public:
  ScriptedServer(std::shared_ptr<HttpClient> sandbox, std::shared_ptr<ServerScript> script)
      : sandbox_(std::move(sandbox)), script_(std::move(script)) {}

  std::unique_ptr<HttpTransfer> Send(HttpRequest request) override {
    if (request.url.ends_with("?gettime")) {
      return std::make_unique<ScriptedTransfer>([script = script_] {
        // A default state is not done, so the next poll asks again.
        if (script->timeHeld) return HttpState();
        // Read when polled, not when sent, so an answer that was held back still tells the current
        // time. A clockLead of 30 puts the server 30 seconds ahead.
        const std::int64_t now = Engine::Get().GetClock().UtcSeconds() + script->clockLead;
        if (!script->timeAnswer.empty()) return Answer(script->timeFails, script->timeAnswer);
        return Answer(script->timeFails, ToJson(GetTimeResponse{.timestamp = now}));
      });
    }
    // With neither a configuration nor a failure scripted, the request falls through to the
    // sandbox.
    if (request.url.ends_with("?onlineconfig") && (script_->config || script_->configFails)) {
      return std::make_unique<ScriptedTransfer>([script = script_] {
        return Answer(script->configFails, ToJson(GetOnlineConfigResponse{.config = script->config}));
      });
    }
    return sandbox_->Send(std::move(request));
  }
  void Pump() override { sandbox_->Pump(); }

 private:
  std::shared_ptr<HttpClient> sandbox_;
  std::shared_ptr<ServerScript> script_;
};

}  // namespace

GameConfig SmallPark() {
  GameConfig config;
  // World, id, name, price, price factor, profit, interval, special.
  config.businessConfigs = {
      {1, 1, 0, 4, 2, 1, 1, 1}, {1, 2, 1, 100, 2, 20, 2}, {1, 3, 2, 1000, 2, 300, 3}, {1, 4, 3, 10000, 2, 4000, 4}};
  // Both ends of each range are equal, such as 3 to 3 for profit, so a roll within them leaves
  // nothing to chance.
  for (const RarityRank rarity : {RarityRank::Common, RarityRank::Rare, RarityRank::Epic}) {
    // The ranges of speed, profit, discount, duration and cooldown, then the weight and the world.
    config.vipRarityConfigs.push_back({rarity, "", 0, 0, 3, 3, 0, 0, 600, 600, 60, 60, 10, 1});
  }
  config.specialVipConfigs = {{"Ranger", 8, 4, 0, 100, 200, 0, "Ranger", 1, 333, BoosterType::Caretaker1}};
  // Two levels a mission, for 7 crystals or 5 minutes of income.
  config.stageConfigs = {{1000, {2}, {7}, 5, 1}};
  return config;
}

TestGame::TestGame(std::shared_ptr<ServerScript> script)
    : TestEngine([script](Platform& platform) {
        AddSandboxTo(platform);
        // The sandbox has to be added first, since the scripted server wraps the client found here
        // and takes its place.
        platform.http = std::make_shared<ScriptedServer>(platform.http, script);
      }),
      server(script) {}

void TestGame::Boot() {
  InstallSandboxServices();
  OutsideServices& outside = RunLocal<OutsideServices>();
  // Set between the two installs, so that the scripted services are in place when InstallServices
  // runs.
  outside.ads = ads;
  outside.engagement = engagement;
  outside.attribution = attribution;
  InstallServices();

  // Main is woken by hand at the end, once its fields and hooks are filled in.
  main = Node::Create("Entry").AttachComponent<Main>();
  main->mainCanvas = Canvas::Create("Main Canvas", 0).GetNode();
  main->prefabLocationTransform = main->mainCanvas->CreateChild("Safe Area");
  main->prefabLocationTransform->SetAnchors({0, 0}, {1, 1});
  main->loaderCanvas = Node::Create("Loader");
  main->connectCanvas = Node::Create("Connect Canvas");
  connection = main->connectCanvas->AddComponent<RecordingConnection>();
  main->videoCanvas = Canvas::Create("Video Canvas", 1).GetNode();
  main->videoImage = main->videoCanvas->CreateChild("videoImage").AddComponent<Image>();
  main->videoCanvas->SetActive(false);
  // Runs only when Main asks for its screen: until then screen is empty and buildFrames can still
  // be changed.
  main->createScreen = [this](Node& node) -> Screen& {
    screen = node.AddComponent<RecordingScreen>(buildFrames);
    return *screen;
  };
  if (beforeWaking) beforeWaking(*main);
  main->OnAwake();
}

void TestGame::Start() {
  Boot();
  for (int frame = 0; frame < 100 && !main->gameReady; ++frame) Frames();
  // This leaves only Start, so after a failure the test body still goes on.
  ASSERT_TRUE(main->gameReady);
  AwaitServerTime();
}

void TestGame::Quit(double seconds) {
  (*this)->Quit();
  // Moved between the two runs, so the next one meets the whole gap at once.
  clock->now += seconds;
  Restart();
}

void TestGame::Away(double seconds) {
  (*this)->SetPaused(true);
  clock->now += seconds;
  (*this)->SetPaused(false);
  AwaitServerTime();
}

void TestGame::AwaitServerTime() {
  // Gives up after 10 frames without failing, so a test that holds the time back gets past this.
  for (int frame = 0; frame < 10 && Cc().awaitingServerTime; ++frame) Frames();
}

void TestGame::Send(const std::string& receiver, const std::string& text) {
  (*this)->PostMessage("Main", receiver, text);
  Frames();
}

bool TestGame::WithAdvert(const Action& tap, bool plays) {
  ads->Send(AdsType::RewardedVideo, AdEventKind::Loaded);
  // Throws away earlier requests, so that the Take after the tap shows only what the tap asked
  // for.
  ads->Take();
  tap();
  if (ads->Take().empty()) return false;

  if (plays) {
    for (const AdEventKind kind : {AdEventKind::Shown, AdEventKind::Rewarded, AdEventKind::Closed}) {
      ads->Send(AdsType::RewardedVideo, kind);
    }
  } else {
    ads->Send(AdsType::RewardedVideo, AdEventKind::FailedToPlay);
  }
  return true;
}

Texts TestGame::TakeAlerts() {
  Texts alerts;
  // A frame runs before each look, so an alert raised by dismissing the last one is caught too.
  for (Frames(); SandboxDialog* dialog = SandboxDialog::Current(); Frames()) {
    alerts.push_back(dialog->titleText->GetText() + ": " + dialog->bodyText->GetText());
    dialog->confirmButton->onClick.Invoke();
  }
  return alerts;
}

SandboxActivity& TestGame::Activity() const {
  // Casting to a reference throws std::bad_cast if the platform has another kind of interop.
  return dynamic_cast<SandboxActivity&>(*Engine::Get().GetPlatform().interop);
}

void GameTest::Start() {
  game.Start();
  Shown().Take();
  TakeEvents();
}

void GameTest::SetLevel(int id, double level) {
  Zone(id).levelNumber = level;
  // The level is written directly, without a purchase, so the buffs that depend on it have to be
  // worked out again.
  Cc().RecalculateMilestoneAndVipBuffs();
}

void GameTest::RunFirstZone() {
  SetLevel(1, 5);
  CommandVip::GachaVip(Cc(), 1, true);
}

Texts GameTest::TakeEvents() {
  // Flushed first, so that events still waiting are among those taken.
  game.engagement->Flush();
  Texts names = game.engagement->events.Take();
  std::erase(names, "(user)");
  return names;
}

std::int64_t GameTest::GainedFrom(CrystalSource source) {
  for (const CrystalGainSourceData& gains : Player().crystalGainSourceData) {
    if (gains.SourceType == source) return gains.TotalCrystalGained;
  }
  // A source that has paid nothing yet may have no entry.
  return 0;
}

}  // namespace fm
