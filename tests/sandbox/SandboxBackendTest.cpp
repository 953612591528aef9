/*
 * Exercises the backend that answers web requests from a local file. Some tests post raw requests
 * and look at the status and body; others run the whole game against it and check what reaches the
 * configuration, the inbox and the leaderboard. What has to last is checked after a restart. The
 * final test covers how the sandbox is fitted to a platform, where a service with a URL of its own
 * is left alone.
 */
#include "sandbox/SandboxBackend.h"

#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "framework/KEP.h"
#include "model/user/UserData.h"
#include "sandbox/BackendStore.h"
#include "services/hub/OnlineHandler.h"
#include "services/net/BackendRecords.h"
#include "services/net/InboxManager.h"
#include "services/support/TestServices.h"

namespace fm {
namespace {

// Uses a new backend for each request and polls once, so the answer has to be ready immediately.
// The host is arbitrary; the path after /vosk picks the service.
HttpState Post(std::string_view path, std::string body) {
  return SandboxBackend().Send({.method = "POST", .url = "https://any/vosk" + std::string(path), .body = body})->Poll();
}

TEST(SandboxBackend, AnswersEveryServiceAtOnceWithTheRightRecord) {
  // A member that the answer must have, by service.
  const char* members[] = {"timestamp",     "list",         "affected_row", "shorten_url_4", "referrer",
                           "count_install", "affected_row", "inbox",        "info_id",       "info_id",
                           "error",         "friend",       "display_name", "data",          "eventId",
                           "iap",           "config",       nullptr,        nullptr,         "message"};
  // The two tables are matched by position, so a new service needs its entry at the same index. A
  // nullptr asks only for a JSON object.
  static_assert(std::size(members) == quorvaneServiceItems.size());
  TestEngine game;
  for (std::size_t i = 0; i < std::size(members); ++i) {
    SCOPED_TRACE(quorvaneServiceItems[i].name);
    const HttpState state = Post(quorvaneServiceItems[i].name, "{}");
    EXPECT_TRUE(state.done);
    EXPECT_EQ(state.status, 200);
    const Json answer = Json::Parse(state.body).value();
    EXPECT_TRUE(members[i] ? answer.Find(members[i]) != nullptr : answer.IsObject()) << state.body;
  }
  EXPECT_EQ(Post("/nothing", "{}").status, 404);
  // The service exists, but its limit is text and not a number: that is a bad request, not an
  // unknown path.
  EXPECT_EQ(Post("/inbox/?list", R"({"limit":"all"})").status, 400);
}

TEST(SandboxBackend, TellsTheTimeInUtc) {
  TestEngine game;
  // Puts local time two hours ahead. The answer must still say 12:00:00, which is what 1768478400
  // is in UTC.
  game.clock->utcOffset = 7200;
  EXPECT_EQ(Post("/cloudsave/?gettime", "{}").body, R"({"time":"2026-01-15 12:00:00","timestamp":1768478400})");
}

TEST(SandboxBackend, ItsConfigurationTamesTheFlyingItem) {
  TestServices game;
  const UFOConfig& tuned = game.host->gameConfig->ufoConfigs.at(0);
  const UFOConfig builtIn = UFOConfig::GetDefault().at(0);
  EXPECT_GT(tuned.ufoInterval, builtIn.ufoInterval);
  // Even the largest tuned reward lies below the smallest built-in one. The slot compared next
  // must keep its built-in value.
  EXPECT_LT(tuned.ufoRewardMax, builtIn.ufoRewardMin);
  EXPECT_EQ(tuned.ufoRegularSlot, builtIn.ufoRegularSlot);
}

TEST(SandboxBackend, RemembersClaimsAndScoresAcrossRestarts) {
  TestServices game;
  Files::Write(game.dataFolder.Path() + "/sandbox/backend.json", R"({
      "inbox":[{"info_id":1,"reward_1":"250,GEM"},{"info_id":2}], "promoCodes":["WELCOME"],
      "leaderboard":[{"facebook_id":"rival","country":"FR","score":50}]})");
  const auto claimCode = [&](const char* code) {
    // Stays at -1 when no answer arrives within the wait, so a lost reply cannot pass for a result
    // code.
    int result = -1;
    KEP::Online()->ServerClaimPromoCode("u", code, [&](bool, int value) { result = value; });
    game.Wait(0.2f);
    return static_cast<ClaimPromoCodeResponseCode>(result);
  };

  // The file above was written while a game was running; the restart makes the next one begin from
  // it.
  game.Restart();
  game.StartGameplay();
  EXPECT_EQ(KEP::Inbox()->Claim(1).gem, 250);
  KEP::Inbox()->Delete(2);
  game.Hub().onlineHandler->ServerUpdateLeaderboard(70);
  // The later score replaces the higher one: 20 is what counts after the restart, behind the
  // rival's 50.
  game.Hub().onlineHandler->ServerUpdateLeaderboard(20);
  game.Hub().onlineHandler->ServerGetReferralLink();
  EXPECT_EQ(claimCode("WELCOME"), ClaimPromoCodeResponseCode::Success);
  EXPECT_EQ(game.host->userData->referralData.links.size(), 4u);

  game.Restart();
  game.StartGameplay();
  // The deleted item is gone. The claimed one stays in the list but pays 0 the second time.
  EXPECT_EQ(KEP::Inbox()->inboxItems.size(), 1u);
  EXPECT_EQ(KEP::Inbox()->Claim(1).gem, 0);
  OnlineHandler& online = *game.Hub().onlineHandler;
  // Has no wait of its own; the waits inside claimCode give the leaderboard time to arrive before
  // it is read.
  online.ServerGetLeaderboard(10);
  EXPECT_EQ(claimCode("WELCOME"), ClaimPromoCodeResponseCode::AlreadyClaimed);
  EXPECT_EQ(claimCode("OTHER"), ClaimPromoCodeResponseCode::InvalidPromoCode);
  ASSERT_EQ(online.globalLeaderboard.size(), 2u);
  EXPECT_EQ(online.globalLeaderboard[1].score, 20);
  EXPECT_EQ(online.globalLeaderboard[1].ranking, 2);
  // The rival is from FR, so the region's list holds the player alone.
  EXPECT_EQ(online.regionLeaderboard.size(), 1u);
}

TEST(Sandbox, LeavesWhatHasAUrlInPlace) {
  // Counts its pumps and is always busy, which shows whether a client wrapped around it passes
  // both calls on.
  struct BusyClient final : HttpClient {
    std::unique_ptr<HttpTransfer> Send(HttpRequest) override { return nullptr; }
    void Pump() override { ++pumps; }
    bool Busy() const override { return true; }
    int pumps = 0;
  };
  const auto real = std::make_shared<BusyClient>();

  Platform realBackend{.http = real};
  AddSandboxTo(realBackend, {.backendUrl = "https://backend.invalid"});
  // With a backend URL the client must be the very same object, while the storage, which has no
  // URL, is filled in.
  EXPECT_EQ(realBackend.http, real);
  EXPECT_TRUE(realBackend.storage);

  // Real storage still needs the real client to be driven.
  Platform realStorage{.http = real};
  AddSandboxTo(realStorage, {.storageUrl = "https://storage.invalid"});
  EXPECT_NE(realStorage.http, real);
  // Storage with a URL is left empty here, and only the web client is replaced.
  EXPECT_FALSE(realStorage.storage);
  realStorage.http->Pump();
  EXPECT_EQ(real->pumps, 1);
  EXPECT_TRUE(realStorage.http->Busy());
}

}  // namespace
}  // namespace fm
