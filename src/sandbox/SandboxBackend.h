// A stand-in for the backend: an HTTP client that answers the twenty services itself, at once and without a socket.
// Its time is the engine's clock, and its online configuration is the resource "sandbox/online_config".
#pragma once

#include "engine/platform/HttpClient.h"

namespace fm {

class SandboxBackend final : public HttpClient {
 public:
  // `network` is a real client that something else still uses, or none. It is kept moving, but never sent anything.
  explicit SandboxBackend(std::shared_ptr<HttpClient> network = nullptr) : network_(std::move(network)) {}

  std::unique_ptr<HttpTransfer> Send(HttpRequest request) override;
  void Pump() override;
  bool Busy() const override { return network_ && network_->Busy(); }

 private:
  std::shared_ptr<HttpClient> network_;
};

}  // namespace fm
