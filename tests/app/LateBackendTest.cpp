// These take real time: a backend that answers late is waited for as long as a player would wait.
#include <gtest/gtest.h>

#include <algorithm>

#include "control/Main.h"
#include "desktop/support/LoopbackServer.h"
#include "drive/Driver.h"
#include "engine/core/Files.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "model/config/GameConfig.h"
#include "support/TestEngine.h"

namespace fm {
namespace {

using namespace std::chrono_literals;
using Request = LoopbackServer::Request;
using Response = LoopbackServer::Response;

// Well past the half minute after which a silent transfer was once given up, and well short of the backend's
// time-out of a minute.
constexpr auto kLate = 40s;

TEST(RealTimeBackend, AnswersThatComeFortySecondsLateAreTaken) {
  LoopbackServer server(
      [](const Request& request) {
        if (request.target.ends_with("?onlineconfig")) {
          return Response{.body = R"({"config": {"extraConfig": {"initialCrystal": 777}}})", .delay = kLate};
        }
        if (request.target.ends_with("?gettime")) {
          return Response{.body = Format(R"({"timestamp": {0}})", TestEngine::kStartTime + 60), .delay = kLate};
        }
        return Response{.body = "{}"};
      },
      LoopbackServer::Security::Plain);
  TempFolder folder;
  const std::string settings = folder.Path() + "/settings.json";
  ASSERT_TRUE(Files::Write(settings, Format(R"({"backendUrl": "{0}"})", server.Url())));

  // The driver's clock keeps to real time while the answers are awaited, and the start gives up after two minutes.
  Driver driver({.dataDir = folder.Path() + "/data", .settingsFile = settings}, TestEngine::kStartTime);
  driver.Ready();
  EXPECT_EQ(driver.GetGame().GetMain().gameConfig->source, "online");
  EXPECT_EQ(driver.Text("Top HUD/crystalText"), "777");

  std::vector<std::string> targets;
  for (const Request& request : server.Requests()) targets.push_back(request.target);
  for (const char* service : {"/vosk/liveops/?onlineconfig", "/vosk/cloudsave/?gettime"}) {
    EXPECT_EQ(std::ranges::count(targets, service), 1) << Strings::Join(targets, ", ");
  }
}

}  // namespace
}  // namespace fm
