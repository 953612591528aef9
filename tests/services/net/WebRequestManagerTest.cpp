/*
 * Checks how the web request manager sends requests, judges their answers and calls back, using
 * the fake client in `game.http`. A test starts requests, fills in their exchanges by hand, then
 * lets time pass with `game.Wait`, since callbacks run while the manager updates and not when the
 * exchange is answered. The order of `calls` is part of what is checked: finished requests are
 * handled newest first.
 */
#include "services/net/WebRequestManager.h"

#include <gtest/gtest.h>

#include "framework/KEP.h"
#include "support/TestEngine.h"

namespace fm {
namespace {

using Texts = std::vector<std::string>;

struct WebRequests : testing::Test {
  // The body picks the method: the default "{}" is sent as a POST, an empty one as a GET.
  void Call(const std::string& name, std::string body = "{}") {
    KEP::Web()->GetAPIContent(name, std::move(body), {}, 60, Note(name + " ok"), Note(name + " failed"));
  }
  struct Noter {
    Texts* calls;
    std::string text;
    // Takes any arguments, so the same type serves as a success callback with an answer and as a
    // failure callback.
    void operator()(const auto&...) const { calls->push_back(text); }
  };
  Noter Note(std::string text) { return {&calls, std::move(text)}; }

  TestEngine game;
  Texts calls;
};

TEST_F(WebRequests, APasswordInTheUrlStaysOutOfItsName) {
  // The password itself holds an "@", so the cut must be at the last one before the path. Those in
  // the path or query belong to the address and stay.
  const std::pair<const char*, const char*> cases[] = {
      {"https://ada:hu@sh@park.invalid/vosk?a@b", "https://park.invalid/vosk?a@b"},
      {"https://park.invalid/a@b", "https://park.invalid/a@b"},
  };
  for (const auto& [url, shown] : cases) {
    EXPECT_EQ(RequestWrapper::CallAPI({.url = url}, 1, {}, {}).Name(), std::string("APICall to URL : ") + shown);
  }
}

TEST_F(WebRequests, EachModeJudgesTheStatus) {
  // Only 204 divides the modes: a file transfer accepts an answer without content, an API call
  // does not. The texts stand in reverse order of sending.
  const std::pair<int, Texts> cases[] = {
      {200, {"upload ok", "download ok", "api ok"}},
      {202, {"upload ok", "download ok", "api ok"}},
      {204, {"upload ok", "download ok", "api failed"}},
      {302, {"upload failed", "download failed", "api failed"}},
      {404, {"upload failed", "download failed", "api failed"}},
  };
  for (const auto& [status, expected] : cases) {
    Call("api");
    KEP::Web()->DownloadFile("url", 60, Note("download ok"), {}, Note("download failed"));
    KEP::Web()->UploadFile("url", "field", "data", "file", 60, Note("upload ok"), {}, Note("upload failed"));
    // Taking the exchanges out leaves the list empty, so each status meets only its own three
    // requests.
    for (const auto& exchange : std::exchange(game.http->exchanges, {})) exchange->Answer(status, "text");
    game.Wait(0.3f);
    EXPECT_EQ(std::exchange(calls, {}), expected) << status;
    EXPECT_FALSE(KEP::Web()->IsProcessing());
  }
}

TEST_F(WebRequests, SendsAtOnceAndReportsProgress) {
  float uploaded = 0, downloaded = 0;
  Call("post");
  Call("get", "");
  KEP::Web()->UploadFile("url", "field", "data", "file", 60, {}, [&](float value) { uploaded = value; }, {});
  KEP::Web()->DownloadFile("url", 60, {}, [&](float value) { downloaded = value; }, {});

  const auto& sent = game.http->exchanges;
  // No time has passed yet, so all four were sent by the calls themselves, without queuing behind
  // one another.
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[0]->request.method, "POST");
  EXPECT_EQ(sent[1]->request.method, "GET");
  EXPECT_EQ(sent[2]->request.formFile.value().fileName, "file");
  sent[2]->state.uploadProgress = 0.25f;
  sent[3]->state.downloadProgress = 0.5f;
  game.Wait(0.2f);
  EXPECT_EQ(uploaded, 0.25f);
  EXPECT_EQ(downloaded, 0.5f);
}

// A request calls one of its callbacks: a success callback that throws has had its answer, and is logged; a progress
// callback that throws ends its request in failure, so that nothing waits for ever. No other request is held up.
TEST_F(WebRequests, ACallbackThatThrowsIsLoggedCallsNoOtherOfItsOwnAndHoldsUpNoOther) {
  Call("first");
  // Adds a request from inside a callback, while the manager is going through its requests, and
  // then throws. The new exchange is failed here because the loop below has already run and would
  // not finish it.
  auto queueAndThrow = [&](const std::string&) {
    Call("queued");
    game.http->exchanges.back()->Fail("refused");
    throw std::bad_alloc();
  };
  KEP::Web()->GetAPIContent("second", "{}", {}, 60, queueAndThrow, Note("second failed"));
  KEP::Web()->UploadFile(
      "url", "field", "data", "file", 60, Note("upload ok"), [](float) { throw std::bad_alloc(); },
      Note("upload failed"));
  for (const auto& exchange : game.http->exchanges) exchange->Answer(200, "");
  game.Wait(0.5f);
  // Newest first: the upload fails through its progress callback, "second" throws and gets no
  // "second failed", "first" is still served, and the request added meanwhile ends last.
  EXPECT_EQ(calls, (Texts{"upload failed", "first ok", "queued failed"}));
  EXPECT_EQ(game.errors.size(), 2u);
  EXPECT_FALSE(KEP::Web()->IsProcessing());
}

// The fake client holds whatever it is given, as a client that does not keep to the bound would.
TEST_F(WebRequests, AnAnswerLargerThanItsBoundFails) {
  // The bound is inclusive: 4096 bytes pass and 4097 fail, even though the client delivered them
  // whole.
  for (const auto& [size, expected] : {std::pair{4096, "api ok"}, std::pair{4097, "api failed"}}) {
    KEP::Web()->GetAPIContent("url", "{}", {}, 60, Note("api ok"), Note("api failed"), 4096);
    EXPECT_EQ(game.http->exchanges.back()->request.maxAnswerBytes, 4096u);
    game.http->exchanges.back()->Answer(200, std::string(static_cast<std::size_t>(size), ' '));
    game.Wait(0.2f);
    EXPECT_EQ(std::exchange(calls, {}), Texts{expected}) << size;
  }
}

}  // namespace
}  // namespace fm
