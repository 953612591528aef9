// The backend client and cloud save, through libcurl and against real servers on the loopback interface.
#include <gtest/gtest.h>

#include "desktop/net/S3Storage.h"
#include "desktop/support/LoopbackServer.h"
#include "engine/text/Strings.h"
#include "framework/KEP.h"
#include "framework/config/AppConfig.h"
#include "framework/support/TestFramework.h"
#include "sandbox/FolderStorage.h"
#include "services/net/BackendRecords.h"
#include "services/net/OnlineManager.h"

namespace fm {
namespace {

using Delivery = LoopbackServer::Delivery;
using Request = LoopbackServer::Request;
using Response = LoopbackServer::Response;
using Texts = std::vector<std::string>;

// One telling member of each record.
std::string Show(const CloudSaveItem& item) {
  return item.version_id;
}
std::string Show(const InboxItem& item) {
  return item.title;
}
std::string Show(const LeaderboardItem& item) {
  return item.display_name;
}
std::string Show(const IAPConfig& config) {
  return config.defaultId;
}
std::string Show(const DailyEventItem* item) {
  return item ? item->typedName : "none";
}
std::string Show(const GameConfig* config) {
  return config ? ToText(config->extraConfig.initialCrystal) : "none";
}
// Takes the plain arguments: booleans, numbers and texts. A success flag comes out as "True" or
// "False", which is how the expected texts spell it.
std::string Show(const FormatArg& value) {
  return value.ToText();
}
// Has to stand below the overload for plain values: for a list of numbers or texts, the call on an
// element finds only what is declared before the template, since such types bring no lookup in
// this namespace. The numbers 8 and 9 show as "[8,9]", an empty list as "[]".
template <class T>
std::string Show(const std::vector<T>& list) {
  Texts shown;
  for (const T& element : list) shown.push_back(Show(element));
  return "[" + Strings::Join(shown, ",") + "]";
}

// Fits every callback, and writes down each call as its arguments joined by "|".
struct Recorder {
  // Not owned. Copies of a recorder write to the same list, which has to live until the last
  // callback has come.
  Texts* calls;
  // The values true, 8 and 3 are written down as one entry, "True|8|3", so the length of the list
  // is the number of calls.
  void operator()(const auto&... values) const { calls->push_back(Strings::Join({Show(values)...}, "|")); }
};

// One row of the table that the tests walk: how to call a service, what it must send, and what its
// callback must get for a good and for a bad answer. The assertion below the table keeps the
// number of rows equal to that of quorvaneServiceItems, so a service added there needs a row here.
struct Service {
  void (*call)(OnlineManager&, Recorder);
  // The path follows "/vosk" in the target and is also the key to the service's size bound, so it
  // has to be a name in quorvaneServiceItems. The body is compared as text, so the order of its
  // members counts.
  std::string path, body;
  // A good answer, then the callback's arguments as Recorder writes them. The answer has to be an
  // object, because Dense opens it up to add a member.
  std::string answer, onSuccess, onFailure;
  // An answer with a member of the wrong type, where the service has any that it reads.
  std::string wronglyTyped = R"({"error":"no"})";
};

// clang-format off
const Service kServices[] = {
    {[](OnlineManager& online, Recorder done) { online.ServerGetTime(done); },
     "/cloudsave/?gettime", "{}",
     R"({"time":"x","timestamp":1767225600,"extra":1})", "True|1767225600", "False|0", R"({"timestamp":"1767225600"})"},
    {[](OnlineManager& online, Recorder done) { online.ServerGetCloudList("u", done); },
     "/cloudsave/?list", R"({"document_id":"u"})",
     R"({"list":[{"version_id":"a"},{"version_id":"b"}]})", "True|[a,b]", "False|[]", R"({"list":[{"version_id":"a"},7]})"},
    {[](OnlineManager& online, Recorder done) { online.UploadCloudSave("save", "level \"3\"", "u", done); },
     "/cloudsave/?save", R"({"document_id":"u","version_id":"1","data":"level \"3\""})",
     R"({"affected_row":1})", R"(True|{"affected_row":1})", "False|", ""},
    {[](OnlineManager& online, Recorder done) { online.ServerGetReferralLink("w", done); },
     "/referral/?shorten", R"({"device_id":"test-device","world":"w"})",
     R"({"user_id":"u","shorten_url_4":"d","shorten_url_3":"c","shorten_url_2":"b","shorten_url_1":"a"})", "True|u|[a,b,c,d]", "False||[]"},
    {[](OnlineManager& online, Recorder done) { online.ServerUpdateReferral("12,3,4", "u", done); },
     "/referral/?save", R"({"user_id":"u","shorten_id":"12","url_type":"3"})",
     R"({"error":9})", "True", "False"},
    {[](OnlineManager& online, Recorder done) { online.ServerGetReferralCount("u", 2, done); },
     "/referral/?count", R"({"user_id":"u","count_install":2})",
     R"({"count_install":5})", "True|5", "False|0"},
    {[](OnlineManager& online, Recorder done) { online.ServerResetReferralCount("u", done); },
     "/referral/?reset", R"({"user_id":"u"})",
     "{}", "True", "False"},
    {[](OnlineManager& online, Recorder done) { online.ServerGetInbox(100, "EN", done); },
     "/inbox/?list", R"({"device_id":"test-device","facebook_id":"","os":"Android","language":"EN","limit":100})",
     R"({"inbox":[{"title":"Grüße"}]})", "True|[Grüße]", "False|[]", R"({"inbox":{}})"},
    {[](OnlineManager& online, Recorder done) { online.ServerUpdateInbox(7, 2, done); },
     "/inbox/?save", R"({"device_id":"test-device","facebook_id":"","info_id":7,"action":2})",
     R"({"info_id":8,"action":3})", "True|8|3", "False|0|0"},
    {[](OnlineManager& online, Recorder done) { online.ServerUpdateMultiInbox({7, 8}, {0, 1}, done); },
     "/inbox/?multisave", R"({"device_id":"test-device","facebook_id":"","info_id":[7,8],"action":[0,1]})",
     R"({"info_id":[8],"action":[1]})", "True|[8]|[1]", "False|[]|[]"},
    {[](OnlineManager& online, Recorder done) { online.ServerClaimPromoCode("u", "CODE", done); },
     "/inbox/?promocode", R"({"user_id":"u","promocode":"CODE","os":"Android"})",
     R"({"error":3,"message":"used"})", "True|3", "False|0"},
    {[](OnlineManager& online, Recorder done) { online.ServerGetLeaderboard("u", "GB", 10, done); },
     "/leaderboard/?list", R"({"facebook_id":"u","country":"GB","limit":10,"renew_cache":0})",
     R"({"global":[{"display_name":"g"}],"region":[{"display_name":"r"}],"friend":[{"display_name":"f"}]})",
     "True|[g]|[r]|[f]", "False|[]|[]|[]", R"({"friend":"f"})"},
    {[](OnlineManager& online, Recorder done) { online.ServerUpdateLeaderboard("u", "GB", 1.5, "A B", done); },
     "/leaderboard/?save", R"({"facebook_id":"u","country":"GB","score":1.5,"display_name":"A B"})",
     R"({"score":2.5,"display_name":"C"})", "True|2.5|C", "False|0|"},
    {[](OnlineManager& online, Recorder done) { online.ServerGetDailyEvent("1.2", "s", "EN", done); },
     "/liveops/?list", R"({"version":"1.2","device_id":"test-device","swrve_id":"s","os":"Android","language":"EN"})",
     R"({"data":{"typedName":"fair"},"error":0})", "True|fair", "False|none"},
    {[](OnlineManager& online, Recorder done) { online.ServerUpdateDailyEvent(4, 5000000000, "s", done); },
     "/liveops/?reward", R"({"event_id":4,"event_value":5000000000,"device_id":"test-device","swrve_id":"s","os":"Android"})",
     R"({"eventId":4,"error":2})", "True|4|2", "False|-1|0"},
    {[](OnlineManager& online, Recorder done) { online.ServerGetIAPConfig("1.2", "s", done); },
     "/liveops/?iap", R"({"version":"1.2","device_id":"test-device","swrve_id":"s","os":"Android"})",
     R"({"iap":[{"defaultId":"p"}]})", "True|[p]", "False|[]", R"({"iap":[{"isDiscount":"yes"}]})"},
    {[](OnlineManager& online, Recorder done) { online.ServerGetOnlineConfig("1.2", "s", done); },
     "/liveops/?onlineconfig", R"({"version":"1.2","device_id":"test-device","swrve_id":"s","os":"Android"})",
     R"({"config":{"extraConfig":{"initialCrystal":77}},"segment":["a","b"],"segmentClass":"c"})",
     "True|77|[a,b]|c", "False|none|[]|", R"({"config":{"extraConfig":[]}})"},
    {[](OnlineManager& online, Recorder done) { online.ServerUpdateGDPRAnalytics(true, "s", "h", done); },
     "/gdpr/?analytics", R"({"analytics_enabled":true,"swrve_id":"s","helpshift_id":"h"})",
     R"({"any":1})", "True", "False", "[]"},
    {[](OnlineManager& online, Recorder done) { online.ServerUpdateGDPRFacebook(false, "f", done); },
     "/gdpr/?facebook", R"({"facebook_enabled":false,"fb_id":"f"})",
     "{}", "True", "False", "null"},
    {[](OnlineManager& online, Recorder done) { online.ServerLogError("u", "1.2", "Oops", "a\nb", done); },
     "/logreport/?submit", R"({"user_id":"u","version":"1.2","error_name":"Oops","stack_trace":"a\nb","os":"Android"})",
     R"({"error":"0","message":"noted"})", "True|noted", "False|", R"({"error":0})"},
};
// clang-format on
static_assert(std::size(kServices) == quorvaneServiceItems.size());

// The client, with one TLS server as its backend and, if asked, as its storage too.
struct Connection {
  explicit Connection(LoopbackServer::Handler handler, bool withStorage = false, int silenceSeconds = 30)
      : server(std::move(handler)),
        http(
            std::make_shared<CurlHttpClient>(HttpOptions{.caFile = server.CaFile(), .silenceSeconds = silenceSeconds})),
        game(
            [&](Platform& platform) {
              platform.http = http;
              platform.storage = std::make_shared<FolderStorage>();
              if (withStorage) platform.storage = std::make_shared<S3Storage>(http, server.Url());
            },
            [] {
              AppConfig::Instance().UseSettings(
                  {.awsAccessKey = "ACCESS", .awsSecretKey = "secret", .quorvaneAPIKey = "KEY"});
            }) {
    KEP::Online()->Init(game.host->GetNode(), "bucket", "saves", server.Url() + "/vosk", 60, 28);
  }

  // Game time stands still while the network works, so that a slow machine runs into no time-out.
  void Settle() {
    // An answer may set off another request, as an upload to storage does with its preview, so one
    // pass is not enough. Each round first lets the network finish in real time, then gives the
    // game 0.2 seconds to hand on the answers and send what follows; that adds up to 0.6 seconds,
    // far from the time-out of a minute.
    for (int round = 0; round < 3; ++round) {
      ASSERT_TRUE(PollUntil([&] { return http->Pump(), !http->Busy(); }));
      game.Wait(0.2f);
    }
    KEP::Online()->Update();
  }

  // The order counts: the client takes the server's certificate file, and the game takes the
  // client and the server's address. Teardown runs in reverse, so the server outlasts both.
  LoopbackServer server;
  std::shared_ptr<CurlHttpClient> http;
  TestFramework game;
};

// Matches the whole target. An unknown one fails the test but still returns a row, so that the
// server's handler has something to answer with.
const Service& ServiceAt(const Request& request) {
  for (const Service& service : kServices) {
    if (request.target == "/vosk" + service.path) return service;
  }
  ADD_FAILURE() << "no service at " << request.target;
  return kServices[0];
}

std::size_t BoundOf(const Service& service) {
  return std::ranges::find(quorvaneServiceItems, service.path, &QuorvaneServiceItem::name)->maxAnswerBytes;
}

// The answer made `size` bytes long by blanks, which cost its reading nothing.
std::string Padded(const Service& service, std::size_t size) {
  // The size must not be below the answer's own length, because the subtraction is unsigned.
  return service.answer + std::string(size - service.answer.size(), ' ');
}

// Within the bound, but with a member of small values that would cost its tree some fifty times their text.
std::string Dense(const Service& service) {
  // Adds zeros, two bytes at a time, until the answer's members just fit behind them. With a bound
  // of 40 and the 7 bytes of {"a":1}, the text grows from 9 to 31 bytes, where 31 + 2 is no longer
  // below 33; the bracket, the comma and the remaining 6 bytes bring it to 39.
  std::string dense = R"({"pad":[0)";
  while (dense.size() + 2 < BoundOf(service) - service.answer.size()) dense += ",0";
  // The answer's members follow in the same object, so its opening brace is dropped. An empty
  // object has none to follow, and a comma there would spoil the JSON.
  return dense + "]" + (service.answer == "{}" ? "}" : "," + service.answer.substr(1));
}

TEST(Backend, EveryServiceSendsItsRecordAndHandsOnTheAnswer) {
  // Every answer is as long as its bound allows, but the preview service's, which is handed on as it is.
  Connection connection([](const Request& request) {
    const Service& service = ServiceAt(request);
    // An empty wronglyTyped marks the service whose text is not read, here and in the next test.
    // The others must still take an answer of exactly BoundOf bytes.
    return Response{.body = service.wronglyTyped.empty() ? service.answer : Padded(service, BoundOf(service))};
  });
  std::size_t sent = 0;
  for (const Service& service : kServices) {
    SCOPED_TRACE(service.path);
    Texts calls;
    service.call(*KEP::Online(), {&calls});
    connection.Settle();
    // A list of one entry, so a second callback would fail here too. The rows also fix that a
    // nonzero error inside an answer is no failure of the call: for the referral save, {"error":9}
    // gives "True".
    EXPECT_EQ(calls, Texts{service.onSuccess});

    // One more request per call and no others, which rules out a silent retry.
    ASSERT_EQ(connection.server.Requests().size(), ++sent);
    const Request request = connection.server.Requests().back();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/vosk" + service.path);
    EXPECT_EQ(request.Header("x-api-key"), "KEY");
    EXPECT_EQ(request.Header("content-type"), "application/json");
    // For the referral save, "12,3,4" is sent as id 12 and type 3, and the third part goes
    // nowhere.
    EXPECT_EQ(request.body, service.body);
  }
}

TEST(Backend, EveryBadAnswerEndsInOneFailure) {
  struct Fault {
    const char* name;
    Response (*answer)(const Service&);
    // The preview service's answer is not read, so what it says cannot fail.
    bool inTheText = false;
  };
  // Status 201 has to fail as well, though HTTP counts it as a success. Padding to one byte over
  // the bound is the counterpart of the test above, which goes right up to it. The rows marked
  // true spoil only the text, while the transfer itself goes through.
  const Fault faults[] = {
      {"error status", [](const Service& s) { return Response{.status = 500, .body = s.answer}; }},
      {"other success status", [](const Service& s) { return Response{.status = 201, .body = s.answer}; }},
      {"hung up", [](const Service& s) { return Response{.body = s.answer, .delivery = Delivery::CutOff}; }},
      {"cut short", [](const Service& s) { return Response{.body = s.answer.substr(0, s.answer.size() - 1)}; }, true},
      {"empty", [](const Service&) { return Response{}; }, true},
      {"wrongly typed", [](const Service& s) { return Response{.body = s.wronglyTyped}; }, true},
      {"larger than its bound", [](const Service& s) { return Response{.body = Padded(s, BoundOf(s) + 1)}; }},
      {"too dense for its bound", [](const Service& s) { return Response{.body = Dense(s)}; }, true},
  };
  for (const Fault& fault : faults) {
    // The handler holds the fault by reference, so the connection must not outlive this round of
    // the loop.
    Connection connection([&](const Request& request) { return fault.answer(ServiceAt(request)); });
    for (const Service& service : kServices) {
      if (fault.inTheText && service.wronglyTyped.empty()) continue;
      Texts calls;
      service.call(*KEP::Online(), {&calls});
      connection.Settle();
      EXPECT_EQ(calls, Texts{service.onFailure}) << fault.name << " at " << service.path;
    }
  }
}

TEST(Backend, SilenceEndsInOneFailureAfterTheTimeOut) {
  Connection connection([](const Request&) { return Response{.delivery = Delivery::Silent}; });
  Texts calls[std::size(kServices)];
  for (std::size_t i = 0; i < std::size(kServices); ++i) kServices[i].call(*KEP::Online(), {&calls[i]});
  // Makes sure that the silence is the server's: at least one request has arrived before game time
  // moves on.
  ASSERT_TRUE(PollUntil([&] { return connection.http->Pump(), !connection.server.Requests().empty(); }));

  // The time-out runs on game time: no failure yet after 59.5 seconds, and one for each service
  // after 60.5. By then the client must have dropped the requests too.
  connection.game.Wait(59.5f);
  for (const Texts& call : calls) EXPECT_TRUE(call.empty());
  connection.game.Wait(1);
  EXPECT_FALSE(connection.http->Busy());
  // Gives a late second callback the chance to come before the lists are compared.
  connection.Settle();
  for (std::size_t i = 0; i < std::size(kServices); ++i) EXPECT_EQ(calls[i], Texts{kServices[i].onFailure});
}

TEST(Backend, CloudSaveGoesToStorageAndItsPreviewToTheBackend) {
  Connection connection(
      [stored = std::string()](const Request& request) mutable -> Response {
        // One handler plays both backend and storage, told apart by target and method: first the
        // preview, then the upload, then the download, and the list of versions for what is left.
        if (request.target == "/vosk/cloudsave/?save") return {.body = "noted"};
        if (request.method == "PUT") return stored = request.body, Response{.headers = {{"x-amz-version-id", "v7"}}};
        if (!Strings::Contains(request.target, "versions")) return {.body = stored};
        // Two of these entries must be passed over: key 421 only begins like 42, and v6 is not the
        // latest.
        return {.body = R"(<ListVersionsResult>
            <Version><Key>saves/live/421</Key><VersionId>other</VersionId><IsLatest>true</IsLatest></Version>
            <Version><Key>saves/live/42</Key><VersionId>v6</VersionId><IsLatest>false</IsLatest></Version>
            <Version><Key>saves/live/42</Key><VersionId>v7</VersionId><IsLatest>true</IsLatest></Version>
            </ListVersionsResult>)"};
      },
      true);
  Texts calls;
  // The save goes to storage and, once that has answered, the preview goes to the backend; "noted"
  // in the callback is the backend's answer.
  KEP::Online()->UploadCloudSave("Füchse", "preview", "42", Recorder{&calls});
  connection.Settle();
  KEP::Online()->ListVersions("42", 5, Recorder{&calls});
  connection.Settle();
  KEP::Online()->DownloadCloudSave("42", "v7", Recorder{&calls});
  connection.Settle();
  EXPECT_EQ(calls, (Texts{"True|noted", "True|v7", "True|Füchse"}));

  const std::vector<Request> requests = connection.server.Requests();
  ASSERT_EQ(requests.size(), 4u);
  EXPECT_EQ(requests[0].target, "/bucket/saves/live/42");
  EXPECT_TRUE(Strings::Contains(requests[0].Header("authorization"), "Credential=ACCESS/"));
  EXPECT_TRUE(Strings::Contains(requests[0].Header("authorization"), "/us-east-1/s3/"));
  // Version v7 comes from the header of the storage's answer, so the preview cannot leave before
  // it. With the folder store, the table expects "1" instead.
  EXPECT_EQ(requests[1].body, R"({"document_id":"42","version_id":"v7","data":"preview"})");
  EXPECT_EQ(requests[3].target, "/bucket/saves/live/42?versionId=v7");
}

TEST(Backend, EveryBadAnswerOfStorageEndsInOneFailure) {
  const Response faults[] = {{.status = 403, .body = "<Error/>"},
                             {.body = "<ListVersionsResult/>", .delivery = Delivery::CutOff},
                             {.delivery = Delivery::Silent}};
  for (const Response& fault : faults) {
    // Settle lets no game time pass while a transfer is open, so the client's own limit has to end
    // the silent one; one second keeps the test short.
    Connection connection([&](const Request&) { return fault; }, true, fault.delivery == Delivery::Silent ? 1 : 30);
    Texts calls;
    KEP::Online()->UploadCloudSave("save", "preview", "42", Recorder{&calls});
    KEP::Online()->DownloadCloudSave("42", "", Recorder{&calls});
    KEP::Online()->ListVersions("42", 5, Recorder{&calls});
    connection.Settle();
    EXPECT_EQ(calls, Texts(3, "False|")) << fault.body;
    // A failed upload must not send its preview: nothing may reach the "/vosk" side.
    for (const Request& request : connection.server.Requests()) EXPECT_TRUE(request.target.starts_with("/bucket/"));
  }
}

}  // namespace
}  // namespace fm
