// A real HTTP or HTTPS server on a free loopback port, with a certificate made for the occasion.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace fm {

class LoopbackServer {
 public:
  // With WrongName the certificate is in CaFile, but was made out to another host.
  enum class Security { Plain, Tls, WrongName };
  // CutOff hangs up halfway through the body. Silent says nothing for as long as the server lives.
  enum class Delivery { Whole, CutOff, Silent };

  struct FormFile {
    std::string fieldName;
    std::string fileName;
    std::string content;
  };

  struct Request {
    std::string method;
    // The path and query, as they were sent.
    std::string target;
    // Names are in lower case.
    TextMap headers;
    // Empty for a multipart form, whose fields are in `files`.
    std::string body;
    std::vector<FormFile> files;

    std::string Header(const std::string& name) const;
  };

  struct Response {
    int status = 200;
    std::string body;
    TextMap headers;
    Delivery delivery = Delivery::Whole;
    // How long the server waits, in real time, before it answers. Other requests are served meanwhile.
    std::chrono::milliseconds delay{0};
  };

  // It runs on the server's threads, one call at a time.
  using Handler = std::function<Response(const Request&)>;

  explicit LoopbackServer(Handler handler, Security security = Security::Tls);
  ~LoopbackServer();

  // Such as "https://127.0.0.1:40123".
  const std::string& Url() const;
  // For HttpOptions::caFile.
  const std::string& CaFile() const;
  // All that have arrived, oldest first.
  std::vector<Request> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Calls `step` until it answers true, in real time. False when 30 seconds were not enough.
bool PollUntil(const std::function<bool()>& step);

}  // namespace fm
