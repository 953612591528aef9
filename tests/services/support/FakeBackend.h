// For tests that answer the backend's requests by hand.
#pragma once

#include <gtest/gtest.h>

#include "services/support/TestServices.h"

namespace fm {

// The hub with a remote backend, whose requests wait in `http`.
class FakeBackend : public TestServices {
 public:
  explicit FakeBackend(TestServicesOptions options = {}) : TestServices(WithUrl(std::move(options))) {}

  // The requests to that path which have no answer yet, oldest first.
  std::vector<FakeHttp::Exchange*> Waiting(const std::string& path) const {
    std::vector<FakeHttp::Exchange*> waiting;
    for (const auto& exchange : http->exchanges) {
      if (!exchange->state.done && exchange->request.url == kUrl + ("/vosk" + path)) waiting.push_back(exchange.get());
    }
    return waiting;
  }

  // Answers the newest of them, lets the queue see it, and gives the request's body.
  std::string Answer(const std::string& path, std::string body, int status = 200) {
    const auto waiting = Waiting(path);
    if (waiting.empty()) return ADD_FAILURE() << "no request waits at " << path, "";
    waiting.back()->Answer(status, std::move(body));
    Wait(0.2f);
    return waiting.back()->request.body;
  }

  void Restart() {
    http->exchanges.clear();
    TestServices::Restart();
  }

 private:
  static constexpr const char* kUrl = "https://backend.invalid";

  static TestServicesOptions WithUrl(TestServicesOptions options) {
    options.urls.backendUrl = kUrl;
    return options;
  }
};

}  // namespace fm
