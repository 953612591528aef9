/*
 * Runs the HTTP client against servers on this machine, and checks both what the client reports
 * and what the servers saw. Most tests go through one helper that makes a new client, sends a
 * single request and polls until it is done; those about reused connections or abandoned transfers
 * hold their own client. A refusal is often proved twice: by an error or an unfollowed redirect in
 * the result, and by an empty request log on the server that should not have been reached.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "desktop/net/CurlHttpClient.h"
#include "desktop/net/Urls.h"
#include "desktop/support/HangUpServer.h"
#include "desktop/support/LoopbackServer.h"
#include "engine/core/Files.h"
#include "engine/text/Strings.h"
#include "support/TestEngine.h"

namespace fm {
namespace {

using Request = LoopbackServer::Request;
using Response = LoopbackServer::Response;
using Security = LoopbackServer::Security;

Response Hello(const Request&) {
  return {.body = "hello"};
}

HttpState Fetch(const HttpOptions& options, HttpRequest request) {
  CurlHttpClient client(options);
  const auto transfer = client.Send(std::move(request));
  EXPECT_TRUE(PollUntil([&] { return transfer->Poll().done; }));
  // The finished transfer is still held here, so a client stops being busy when its transfers are
  // done, not only when they are released.
  EXPECT_FALSE(client.Busy());
  return transfer->Poll();
}

TEST(HttpClient, CarriesRawAndMultipartBodiesOverTls) {
  LoopbackServer server([](const Request& request) { return Response{418, request.body, {{"X-Kettle", "on"}}}; });
  // The explicit length keeps the zero byte and what follows it; without it the string would end
  // after "a".
  const std::string bytes("a\0b\xff", 4);

  const HttpState state = Fetch({server.CaFile()}, {"POST", server.Url() + "/pot?tea", {{"Token", "7"}}, bytes});
  // A status such as 418 is still an answer: the error stays empty and the caller reads the
  // status.
  EXPECT_EQ(state.error, "");
  EXPECT_EQ(state.status, 418);
  EXPECT_EQ(state.body, bytes);
  EXPECT_EQ(*state.headers.Find("x-kettle"), "on");
  EXPECT_EQ(state.uploadedBytes, 4u);
  EXPECT_EQ(state.downloadProgress, 1);

  Fetch({server.CaFile()}, {"POST", server.Url(), {}, bytes, HttpRequest::FormFile{"upload", "save.bin"}});
  const std::vector<Request> seen = server.Requests();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].target, "/pot?tea");
  EXPECT_EQ(seen[0].Header("token"), "7");
  ASSERT_EQ(seen[1].files.size(), 1u);
  EXPECT_EQ(seen[1].files[0].fieldName + " " + seen[1].files[0].fileName, "upload save.bin");
  EXPECT_EQ(seen[1].files[0].content, bytes);
}

TEST(HttpClient, SendsNothingToAServerWithTheWrongCertificate) {
  LoopbackServer server(Hello);
  LoopbackServer misnamed(Hello, Security::WrongName);
  // Three separate mismatches: no certificate file given, the file of another server, and the
  // right file for a server whose certificate carries the wrong name.
  EXPECT_NE(Fetch({}, {.url = server.Url()}).error, "");
  EXPECT_NE(Fetch({misnamed.CaFile()}, {.url = server.Url()}).error, "");
  EXPECT_NE(Fetch({misnamed.CaFile()}, {.url = misnamed.Url()}).error, "");
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_TRUE(misnamed.Requests().empty());
}

// Read as libcurl reads the file itself, the pipe waits for ever and the device is read without end.
TEST(HttpClient, TrustsNothingWhenItsCertificatesAreNoRegularFileWithinTheBound) {
  namespace fs = std::filesystem;
  const TempFolder folder;
  LoopbackServer secure(Hello);
  LoopbackServer signpost(
      [&](const Request&) {
        return Response{307, "moved", {{"Location", secure.Url()}}};
      },
      Security::Plain);
  const std::string certificate = *Files::Read(secure.CaFile(), HttpOptions::kMaxCaFileBytes);
  const std::string file = folder.Path() + "/ca.pem";
  // Text between certificates is no part of them.
  const auto padded = [&](std::uint64_t size) {
    // The subtraction cannot wrap, as the certificate was read under the same bound that the
    // smallest size here equals. A failed ASSERT leaves only this lambda, not the test.
    ASSERT_TRUE(Files::Write(file, certificate + std::string(size - certificate.size(), '\n')));
  };
  const struct {
    const char* what;
    std::function<void()> make;
    bool trusted;
  } kPlaces[] = {
      {"at the bound", [&] { padded(HttpOptions::kMaxCaFileBytes); }, true},
      {"missing", [] {}, false},
      {"a pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }, false},
      {"a link to /dev/zero", [&] { fs::create_symlink("/dev/zero", file); }, false},
      {"past the bound", [&] { padded(HttpOptions::kMaxCaFileBytes + 1); }, false},
  };
  for (const auto& [what, make, trusted] : kPlaces) {
    SCOPED_TRACE(what);
    // Each case needs the path free, since mkfifo and create_symlink fail on an existing name. For
    // a link this removes the link itself, not the device behind it.
    fs::remove_all(file);
    make();
    const HttpState direct = Fetch({file}, {.url = secure.Url()});
    // Said of the file, when it is the file's fault.
    EXPECT_EQ(direct.error.find(file) != std::string::npos, !trusted) << direct.error;
    // The first hop is plain http, so the certificate file matters only once the redirect leads to
    // the TLS server.
    EXPECT_EQ(Fetch({file}, {.url = signpost.Url()}).body, trusted ? "hello" : "");
    // Plain http to this machine needs no certificates.
    EXPECT_EQ(Fetch({file}, {.url = signpost.Url(), .headers = {{"Token", "7"}}}).status, 307);
  }
  // Only the trusted case gets through, once directly and once by way of the redirect. The
  // requests with a token stop at the 307.
  EXPECT_EQ(secure.Requests().size(), 2u);
}

TEST(HttpClient, FailsAnAnswerThatIsTooLargeCutOffOrNeverComes) {
  using enum LoopbackServer::Delivery;
  for (const Response& response : {Response{.body = std::string(1001, 'x')},
                                   Response{.body = "whole", .delivery = CutOff}, Response{.delivery = Silent}}) {
    LoopbackServer server([&](const Request&) { return response; }, Security::Plain);
    // The silent server has to be waited out, so it gets one second; the others should fail by
    // themselves well before 20.
    const int patience = response.delivery == Silent ? 1 : 20;
    const HttpState state = Fetch({.maxAnswerBytes = 1000, .silenceSeconds = patience}, {.url = server.Url()});
    EXPECT_NE(state.error, "");
    EXPECT_EQ(state.body, "");
  }
}

// A cut-off answer announces one byte more than its body and sends half of it, so only its length can tell.
TEST(HttpClient, HoldsNoAnswerBeyondTheLowerOfItsOwnAndTheClientsBound) {
  using enum LoopbackServer::Delivery;
  // With no bound of its own a request falls under the client's 1000 bytes, and a bound of 2000
  // does not raise that. The cut-off case sends 300 of its 600 bytes, which would fit in 500, but
  // announces 601, so it must be refused by the announced length.
  const struct {
    std::optional<std::size_t> bound;
    Response response;
    const char* error;
  } cases[] = {
      {std::nullopt, {.body = std::string(1001, 'x')}, "the answer is larger than 1000 bytes"},
      {500, {.body = std::string(501, 'x')}, "the answer is larger than 500 bytes"},
      {500, {.body = std::string(500, 'x')}, ""},
      {500, {.body = std::string(600, 'x'), .delivery = CutOff}, "the answer is larger than 500 bytes"},
      {2000, {.body = std::string(1001, 'x')}, "the answer is larger than 1000 bytes"},
  };
  for (const auto& [bound, response, error] : cases) {
    LoopbackServer server([&](const Request&) { return response; }, Security::Plain);
    const HttpState state = Fetch({.maxAnswerBytes = 1000}, {.url = server.Url(), .maxAnswerBytes = bound});
    EXPECT_EQ(state.error, error) << response.body.size();
    // An empty error string starts with a zero character, so success expects the full body and
    // failure expects no partial one.
    EXPECT_EQ(state.body.size(), *error ? 0 : response.body.size());
  }
}

TEST(HttpClient, NeverSendsAPostAgainWhenTheServerHangsUp) {
  // Two answered requests at once leave two open connections behind, each of which the server then drops.
  HangUpServer server(2);
  CurlHttpClient client;
  const auto first = client.Send({.url = server.Url() + "/a"});
  const auto second = client.Send({.url = server.Url() + "/b"});
  // Both answers must be in before the first POST, or there would not be two idle connections to
  // reuse.
  ASSERT_TRUE(PollUntil([&] { return first->Poll().done && second->Poll().done; }));
  ASSERT_EQ(first->Poll().status, 200);

  // One POST for each idle connection, with and without a body. libcurl by itself may repeat a
  // request when a reused connection turns out to be dead, which could claim something twice.
  for (const char* body : {R"({"promocode":"WELCOME"})", ""}) {
    const auto post = client.Send({.method = "POST", .url = server.Url() + "/claim", .body = body});
    ASSERT_TRUE(PollUntil([&] { return post->Poll().done; }));
    EXPECT_NE(post->Poll().error, "");
  }
  const std::vector<std::string> seen = server.Requests();
  // Two POSTs were sent, so a count of two means that each arrived once; any repeat would raise
  // it.
  EXPECT_EQ(std::ranges::count(seen, "POST /claim"), 2) << Strings::Join(seen, ", ");
}

TEST(HttpClient, FollowsOnlyRedirectsThatCarryNothingAndStayOnTls) {
  LoopbackServer plain(Hello, Security::Plain);
  LoopbackServer secure(Hello);
  LoopbackServer signpost(
      [&](const Request& request) {
        return Response{307, "moved", {{"Location", request.target == "/plain" ? plain.Url() : secure.Url()}}};
      },
      Security::Plain);
  const HttpOptions options{secure.CaFile()};

  // A redirect that is not followed comes back as the plain 307 answer, whereas the downgrade
  // below ends in an error.
  EXPECT_EQ(Fetch(options, {.url = signpost.Url(), .headers = {{"Token", "7"}}}).status, 307);
  EXPECT_EQ(Fetch(options, {.method = "POST", .url = signpost.Url(), .body = "secret"}).status, 307);
  EXPECT_NE(Fetch(options, {.url = signpost.Url() + "/plain"}).error, "");
  // These checks must come before the last fetch, which does reach the TLS server.
  EXPECT_TRUE(secure.Requests().empty());
  EXPECT_TRUE(plain.Requests().empty());
  EXPECT_EQ(Fetch(options, {.url = signpost.Url()}).body, "hello");
}

TEST(HttpClient, IsBusyUntilATransferIsAbandoned) {
  LoopbackServer server([](const Request&) { return Response{.delivery = LoopbackServer::Delivery::Silent}; });
  CurlHttpClient client({server.CaFile()});
  auto transfer = client.Send({.url = server.Url()});
  // Waiting for the server to log the request makes sure the transfer is really under way, not
  // merely queued, when it is dropped.
  ASSERT_TRUE(PollUntil([&] { return !transfer->Poll().done && !server.Requests().empty(); }));
  EXPECT_TRUE(client.Busy());
  // Releasing the handle is what abandons the transfer; the client must stop counting it at once,
  // with no further polling.
  transfer.reset();
  EXPECT_FALSE(client.Busy());
}

TEST(HttpClient, RefusesUnsafeAddressesAndHeaders) {
  for (const char* url : {"https://park.invalid/", "http://localhost:80", "http://127.3.2.1/", "http://[::1]:8/"}) {
    EXPECT_TRUE(Urls::IsAllowed(url)) << url;
  }
  for (const char* url : {"http://park.invalid/", "http://127.0.0.1.park.invalid/", "http://localhost@park.invalid/",
                          "http://park.invalid#@127.0.0.1", "file:///etc/passwd", "localhost", ""}) {
    EXPECT_FALSE(Urls::IsAllowed(url)) << url;
  }
  LoopbackServer server(Hello, Security::Plain);
  EXPECT_NE(Fetch({}, {.url = "file:///etc/passwd"}).error, "");
  // The address itself is allowed, so the refusal is due to the line break, which would turn one
  // header value into two headers.
  EXPECT_NE(Fetch({}, {.url = server.Url(), .headers = {{"Name", "x\r\nAdmin: yes"}}}).error, "");
  EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace fm
