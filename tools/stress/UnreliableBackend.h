// Stands between the game and the sandbox backend, and lets a stress run rewrite the answers.
#pragma once

#include <functional>

#include "engine/platform/HttpClient.h"

namespace fm {

class UnreliableBackend final : public HttpClient {
 public:
  using Tamper = std::function<void(const std::string& url, HttpState& answer)>;

  // `honest` must answer at once.
  UnreliableBackend(std::shared_ptr<HttpClient> honest, Tamper tamper)
      : honest_(std::move(honest)), tamper_(std::move(tamper)) {}

  std::unique_ptr<HttpTransfer> Send(HttpRequest request) override {
    auto transfer = std::make_unique<Answered>();
    transfer->state = honest_->Send(request)->Poll();
    tamper_(request.url, transfer->state);
    return transfer;
  }

 private:
  struct Answered final : HttpTransfer {
    const HttpState& Poll() override { return state; }
    HttpState state;
  };

  std::shared_ptr<HttpClient> honest_;
  Tamper tamper_;
};

}  // namespace fm
