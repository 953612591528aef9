/*
 * Drives the online manager against a fake backend and a storage double that both hold requests
 * until the test answers them, so answers can come late, out of order or unreadable. Callbacks
 * made by `Note` append a line to `calls`, and a test compares the whole list, which shows a
 * missing, repeated or misplaced call as well as a wrong value. Web answers go through
 * `game.Answer`, storage results through `storage->held`; the latter reach their callbacks only on
 * a later update.
 */
#include "services/net/OnlineManager.h"

#include "engine/platform/ObjectStorage.h"
#include "framework/KEP.h"
#include "services/hub/OnlineHandler.h"
#include "services/support/FakeBackend.h"

namespace fm {
namespace {

using Texts = std::vector<std::string>;

// Answers when the test says so, in any order.
struct HeldStorage final : ObjectStorage {
  void SetCredentials(StorageCredentials) override {}
  void Put(const std::string&, const std::string&, std::string, Callback done) override { held.push_back(done); }
  void Get(const std::string&, const std::string&, const std::string&, Callback done) override { held.push_back(done); }
  void ListVersions(const std::string&, const std::string&, int, Callback done) override { held.push_back(done); }
  void Pump() override {}

  // One list for all kinds of request, so an index is the position among everything asked of the
  // storage, not among the downloads or the uploads.
  std::vector<Callback> held;
};

// Members are built in the order they stand: `storage` must exist before `game`, whose hook
// installs it, and `online` can be looked up only once `game` is there.
struct Online : testing::Test {
  // The value is formatted after the flag, so a failure that carries an empty string leaves a
  // trailing space, as in "older False ".
  auto Note(const char* name) {
    return [this, name](bool ok, const auto& value) { calls.push_back(Format("{0} {1} {2}", name, ok, value)); };
  }

  std::shared_ptr<HeldStorage> storage = std::make_shared<HeldStorage>();
  FakeBackend game{{.customise = [this](Platform& platform) { platform.storage = storage; }}};
  OnlineManager& online = *KEP::Online();
  Texts calls;
};

TEST_F(Online, EachCallKeepsItsOwnCallback) {
  online.ServerGetTime(Note("first"));
  online.ServerGetTime(Note("second"));
  // The newest waiting request is answered first, so 2 goes to "second" and the next answer, sent
  // with status 202, to "first".
  game.Answer("/cloudsave/?gettime", R"({"timestamp":2})");
  game.Answer("/cloudsave/?gettime", R"({"timestamp":1})", 202);
  EXPECT_EQ(calls, (Texts{"second True 2", "first True 1"}));
}

TEST_F(Online, ATimeMustBeAPlausibleWholeNumberAndADailyEventWithoutError) {
  // In turn: no time, zero, negative, a fraction, two beyond any whole-number range, and one that
  // is whole and positive but still refused for its size.
  const char* answers[] = {"{}",
                           R"({"timestamp":0})",
                           R"({"timestamp":-5})",
                           R"({"timestamp":1768478400.5})",
                           R"({"timestamp":1e30})",
                           R"({"timestamp":Infinity})",
                           R"({"timestamp":4102444800})"};
  for (const char* answer : answers) {
    online.ServerGetTime(Note("time"));
    game.Answer("/cloudsave/?gettime", answer);
  }
  // The round brackets matter: they make one copy of the text for each answer. Exchanging `calls`
  // empties it for the next part.
  EXPECT_EQ(std::exchange(calls, {}), Texts(std::size(answers), "time False 0"));
  online.ServerGetTime(Note("time"));
  // The value is judged, not its spelling: a fraction of zero still counts as whole.
  game.Answer("/cloudsave/?gettime", R"({"timestamp":1768478400.0})");
  EXPECT_EQ(std::exchange(calls, {}), Texts{"time True 1768478400"});

  // The item is a pointer, so the note records whether it is null. "event False True" means
  // failure without an item, although the answer holds an event beside its error.
  online.ServerGetDailyEvent("1", "s", "EN", [&](bool ok, const DailyEventItem* item) { Note("event")(ok, !item); });
  game.Answer("/liveops/?list", R"({"data":{"eventId":1},"error":2})");
  EXPECT_EQ(calls, Texts{"event False True"});
}

// An answer that cannot be read, even for want of memory, ends its call in failure, once. A callback that throws on a
// good answer has had its answer: it is logged, and is not called again with the failure.
TEST_F(Online, AnAnswerThatCannotBeReadCallsTheFailureOnceAndAThrowingCallbackIsNotCalledAgain) {
  using Done = std::function<void(bool)>;
  struct Service {
    const char* path;
    const char* answer;
    // Reduces callbacks of different shapes to the one flag that the loop below checks.
    std::function<void(OnlineManager&, Done)> call;
  };
  const Service services[] = {
      {"/cloudsave/?gettime", R"({"timestamp":1768478400})",
       [](OnlineManager& online, Done done) { online.ServerGetTime([done](bool ok, auto) { done(ok); }); }},
      {"/cloudsave/?list", R"({"list":[{"document_id":"a"}]})",
       [](OnlineManager& online, Done done) {
         online.ServerGetCloudList("a", [done](bool ok, const auto&) { done(ok); });
       }},
      {"/inbox/?list", R"({"inbox":[{"info_id":3}]})",
       [](OnlineManager& online, Done done) {
         online.ServerGetInbox(5, "EN", [done](bool ok, const auto&) { done(ok); });
       }},
      {"/liveops/?onlineconfig", R"({"config":{"extraConfig":{"initialCrystal":77}},"segment":["vip"]})",
       [](OnlineManager& online, Done done) {
         online.ServerGetOnlineConfig("1", "s", [done](bool ok, auto&&...) { done(ok); });
       }},
  };
  for (const Service& service : services) {
    SCOPED_TRACE(service.path);
    // Throws while the answer is being read, so the good text below still has to end as a failure.
    online.onReadingAnswer = [] { throw std::bad_alloc(); };
    service.call(online, [&](bool ok) { calls.push_back(Format("unread {0}", ok)); });
    game.Answer(service.path, service.answer);
    EXPECT_EQ(std::exchange(calls, {}), Texts{"unread False"});
    EXPECT_EQ(std::exchange(game.errors, {}).size(), 1u);

    // With the hook gone the answer is read, and now the callback itself throws. One call and one
    // logged error show that the failure path did not follow.
    online.onReadingAnswer = {};
    service.call(online, [&](bool ok) {
      calls.push_back(Format("read {0}", ok));
      throw std::bad_alloc();
    });
    game.Answer(service.path, service.answer);
    EXPECT_EQ(std::exchange(calls, {}), Texts{"read True"});
    EXPECT_EQ(std::exchange(game.errors, {}).size(), 1u);
  }
}

// The connecting screen waits for the time: an answer that cannot be read ends the wait as no answer, and the retry
// that the player is then offered is read.
TEST_F(Online, AnUnreadableTimeEndsTheWaitAndItsRetryIsAnswered) {
  OnlineHandler& handler = *game.Hub().onlineHandler;
  online.onReadingAnswer = [] { throw std::bad_alloc(); };
  handler.ServerGetTime(Note("time"));
  game.Answer("/cloudsave/?gettime", R"({"timestamp":1768478400})");
  EXPECT_EQ(std::exchange(calls, {}), Texts{"time False 0"});

  online.onReadingAnswer = {};
  // Being answered at all shows that the first wait was closed.
  handler.ServerGetTime(Note("time"));
  game.Answer("/cloudsave/?gettime", R"({"timestamp":1768478400})");
  EXPECT_EQ(calls, Texts{"time True 1768478400"});
}

TEST_F(Online, StorageResultsFindTheirOwnRequestsInAnyOrder) {
  online.DownloadCloudSave("a", "", Note("download a"));
  online.DownloadCloudSave("b", "", Note("download b"));
  online.UploadCloudSave("", "older", "a", Note("older"));
  online.UploadCloudSave("", "newer", "a", Note("newer"));

  // The storage answers backwards: 3 and 2 are the uploads, 1 and 0 the downloads. Only the newer
  // upload succeeds, so only it goes on to tell the backend its version id.
  storage->held[3]({.versionId = "v2"});
  storage->held[2]({.error = "refused"});
  storage->held[1]({.content = "of b"});
  storage->held[0]({.content = "of a"});
  EXPECT_EQ(game.Answer("/cloudsave/?save", "noted"), R"({"document_id":"a","version_id":"v2","data":"newer"})");
  EXPECT_TRUE(calls.empty()) << "results wait for the handler's tick";
  game.Wait(2.5f);
  // The callbacks come in the order of the requests, not of the results. The upload passes on the
  // backend's "noted", not the version id.
  EXPECT_EQ(calls, (Texts{"download a True of a", "download b True of b", "older False ", "newer True noted"}));
}

TEST_F(Online, AUserIdThatCouldNameAnotherObjectFails) {
  // Empty, parent folders, both kinds of slash, a query, percent-encoded dots and a line break:
  // each could change which object a path or URL names.
  for (const char* id : {"", "..", "../7", "a/b", "a\\b", "7?versionId=1", "%2e%2e", "a\nb"}) {
    online.UploadCloudSave("", "", id, Note("call"));
    online.DownloadCloudSave(id, "", Note("call"));
    online.ListVersions(id, 5, Note("call"));
    online.Update();
    EXPECT_EQ(std::exchange(calls, {}), Texts(3, "call False ")) << id;
  }
  // Checked after all the ids: the refusals came from the manager, and the storage was never
  // asked.
  EXPECT_TRUE(storage->held.empty());
}

}  // namespace
}  // namespace fm
