// HTTP transfers that are polled and never block a frame.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/OrderedMap.h"

namespace fm {

struct HttpRequest {
  // The one field of a multipart form; its content is the request's body.
  struct FormFile {
    std::string fieldName;
    std::string fileName;
  };

  std::string method = "GET";
  std::string url;
  TextMap headers;
  std::string body;
  std::optional<FormFile> formFile;
  // The most the answer's body may hold, in bytes; none leaves it to the client's own limit. A larger answer fails
  // without being held.
  std::optional<std::size_t> maxAnswerBytes;
};

struct HttpState {
  bool done = false;
  // Not empty when the transfer itself failed; `done` is then set too. An error status is not such a failure.
  std::string error;
  int status = 0;
  // Names are in lower case.
  TextMap headers;
  std::string body;
  float uploadProgress = 0;
  float downloadProgress = 0;
  std::uint64_t uploadedBytes = 0;
};

// Destroying a transfer aborts it.
class HttpTransfer {
 public:
  virtual ~HttpTransfer() = default;
  virtual const HttpState& Poll() = 0;
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;

  virtual std::unique_ptr<HttpTransfer> Send(HttpRequest request) = 0;
  // The engine calls this every frame, to move the transfers along.
  virtual void Pump() {}
  // Whether anything is waiting on a real network.
  virtual bool Busy() const { return false; }
};

}  // namespace fm
