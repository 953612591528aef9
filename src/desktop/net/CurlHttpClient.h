// HTTP on libcurl. Certificates are verified, and plain http:// goes to this machine only. A redirect is followed only
// to https, and only by a GET without headers; any other request gets the redirect itself as its answer. A POST is
// sent once at most: it never goes out again on another connection.
#pragma once

#include "engine/platform/HttpClient.h"

namespace fm {

struct StorageCredentials;

struct HttpOptions {
  // Room for a system's whole bundle of certificates many times over; a larger file is refused.
  static constexpr std::uint64_t kMaxCaFileBytes = 4 << 20;

  // The certificates to trust in place of the system's, read once, with the first request. When it is not a regular
  // file within kMaxCaFileBytes, nothing is trusted.
  std::string caFile;
  // The most any answer may hold; a request's own bound can only be lower.
  std::size_t maxAnswerBytes = 64 << 20;
  // A transfer fails when it cannot connect, or nothing moves, for this long. Callers time their transfers out on
  // the game's clock, the backend's after a minute, and this must not cut in before them: it ends what nobody waits
  // for.
  int silenceSeconds = 90;
};

class CurlHttpClient final : public HttpClient {
 public:
  explicit CurlHttpClient(HttpOptions options = {}) : options_(std::move(options)) {}

  std::unique_ptr<HttpTransfer> Send(HttpRequest request) override;
  // Signed for object storage, with Signature Version 4.
  std::unique_ptr<HttpTransfer> SendSigned(HttpRequest request, const StorageCredentials& credentials);
  void Pump() override;
  bool Busy() const override;

 private:
  class Session;
  class Transfer;

  std::unique_ptr<HttpTransfer> Start(HttpRequest request, const StorageCredentials* credentials);

  HttpOptions options_;
  // Made by the first request, since it opens sockets. Transfers share it, so they may outlive the client.
  std::shared_ptr<Session> session_;
};

}  // namespace fm
