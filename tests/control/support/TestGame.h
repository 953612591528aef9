// The whole game below the presenters: Main, booted on the sandbox with a recording screen.
#pragma once

#include <gtest/gtest.h>

#include "control/CommandController.h"
#include "control/Main.h"
#include "control/support/RecordingScreen.h"
#include "model/config/GameConfig.h"
#include "services/support/ScriptedServices.h"
#include "support/TestEngine.h"

namespace fm {

class SandboxActivity;

// Four zones with round numbers, so that retuning the packaged tables breaks no test. Zone 1 is free, pays 1 a level
// every second, and costs 4 times 2 to the power of its level. Every caretaker triples profit for 600 s and then rests
// for 60 s. Milestones are always the packaged ones: exact numbers hold below level 10, and while zone 4 is unbought.
GameConfig SmallPark();

// How the backend behaves. It outlasts restarts.
struct ServerScript {
  // The online configuration; none leaves it to the sandbox.
  std::optional<GameConfig> config = SmallPark();
  bool configFails = false;
  // The server's clock less the device's.
  std::int64_t clockLead = 0;
  // A request for the time stays in flight for as long as this is set.
  bool timeHeld = false;
  bool timeFails = false;
  // Sent in place of the right time, when set.
  std::string timeAnswer;
};

class TestGame : public TestEngine {
 public:
  // Nothing is booted yet, so that preferences and the server can be prepared.
  TestGame() : TestGame(std::make_shared<ServerScript>()) {}

  // Wakes Main, and runs no frame.
  void Boot();
  // Boots, and runs until the game is ready and the server has had the time to answer.
  void Start();
  // Quits as the player would, lets that many seconds pass, and starts a new run of the engine with nothing booted.
  void Quit(double seconds = 0);
  // A pause, a jump of the clock, a resume, and the time that the server takes to answer.
  void Away(double seconds);
  // A native message, and the frame that delivers it.
  void Send(const std::string& receiver, const std::string& text);
  // Runs `tap` with an advert at hand. That is watched to its end, or fails to play. False when none was asked for.
  bool WithAdvert(const Action& tap, bool plays = true);
  // Dismisses the native alerts, and answers each as "title: text".
  Texts TakeAlerts();

  CommandController& Cc() const { return *main->commandController; }
  SandboxActivity& Activity() const;

  const std::shared_ptr<ServerScript> server;
  const std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
  const std::shared_ptr<ScriptedEngagement> engagement = std::make_shared<ScriptedEngagement>();
  const std::shared_ptr<ScriptedAttribution> attribution = std::make_shared<ScriptedAttribution>();
  // Longer than the server takes to tell the time.
  int buildFrames = 10;
  // Runs just before Main wakes.
  std::function<void(Main&)> beforeWaking;

  Handle<Main> main;
  Handle<RecordingScreen> screen;
  Handle<RecordingConnection> connection;

 private:
  explicit TestGame(std::shared_ptr<ServerScript> script);
  void AwaitServerTime();
};

// For the tests of one run. Call Start first; the server's configuration can be changed before that.
class GameTest : public testing::Test {
 protected:
  // Ends with nothing recorded.
  void Start();

  GameConfig& Config() { return *game.server->config; }
  CommandController& Cc() { return game.Cc(); }
  PlayerData& Player() { return Cc().player; }
  PlayerWorldData& World() { return Cc().World(); }
  RecordingScreen& Shown() { return *game.screen; }
  BusinessData& Zone(int id) { return *World().BusinessDataById(id); }

  void SetLevel(int id, double level);
  // Zone 1 at level 5 with a caretaker: 5 money a second.
  void RunFirstZone();
  // The engagement events since the last call, without the user properties.
  Texts TakeEvents();
  std::int64_t GainedFrom(CrystalSource source);

  TestGame game;
};

}  // namespace fm
